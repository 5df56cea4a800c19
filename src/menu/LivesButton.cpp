#include "menu/LivesButton.h"

#include <algorithm>

#include "core/EconomyManager.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"

namespace {
bool UnlimitedLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives();
}
}  // namespace

int LivesButton::GetMaximumLives() { return kMaximumLives; }

int LivesButton::GetLives() { return engine::Prefs::GetInt(kLives, GetMaximumLives()); }

void LivesButton::SetLives(int lives) { engine::Prefs::SetInt(kLives, std::max(0, lives)); }

void LivesButton::Start() {
  UpdateLabel();
  InvokeRepeating("UpdateLabel", 1.0, 1.0, [this] { UpdateLabel(); });
}

void LivesButton::LessLive() {
  if (!UnlimitedLives() && GetLives() > 0) SetLives(GetLives() - 1);
  UpdateLabel();
}

void LivesButton::UpdateLabel() {
  if (!livesText) return;
  livesText->SetText(UnlimitedLives() ? "\u221E" : std::to_string(GetLives()));
}
