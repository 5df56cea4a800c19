#include "menu/LivesButton.h"

#include <algorithm>

#include "core/EconomyManager.h"
#include "events/pass/CollectorsPassUtils.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"

namespace {
bool UnlimitedLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives();
}
}  // namespace

int LivesButton::GetMaximumLives() { return CollectorsPassUtils::GetMaximumLives(); }

int LivesButton::GetLives() { return engine::Prefs::GetInt(kLives, 0); }

void LivesButton::SetLives(int lives) { engine::Prefs::SetInt(kLives, std::max(0, lives)); }

void LivesButton::OnEnable() {
  if (GetLives() > GetMaximumLives()) SetLives(GetMaximumLives());
  if (engine::Prefs::GetInt(kFirstRunLives, 0) == 0) {
    SetLives(GetMaximumLives());
    engine::Prefs::SetInt(kFirstRunLives, 1);
  }
  UpdateLabel();
}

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
