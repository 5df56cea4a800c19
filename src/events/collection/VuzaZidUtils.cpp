#include "events/collection/VuzaZidUtils.h"

#include <algorithm>

#include "engine/storage/Prefs.h"

using engine::Prefs;

void VuzaZidUtils::IncreaseProgress() {
  Prefs::SetInt(kProgress, GetProgress() + 1);
  Prefs::SetInt(kIndicatorAnimationPlayed, 1);
}

void VuzaZidUtils::DecreaseCoffees() {
  if (GetProgress() == GetFixedProgress()) return;
  int coffees = std::max(GetCoffees() - 1, 0);
  if (coffees == 0) {
    Prefs::SetInt(kProgress, GetFixedProgress());
    coffees = kMaxCoffees;
  }
  Prefs::SetInt(kCoffees, coffees);
}

int VuzaZidUtils::GetProgress() { return Prefs::GetInt(kProgress, 0); }
int VuzaZidUtils::GetFixedProgress() { return Prefs::GetInt(kFixedProgress, 0); }
int VuzaZidUtils::GetCoffees() { return std::clamp(Prefs::GetInt(kCoffees, kMaxCoffees), 0, kMaxCoffees); }
