#include "menu/MenuManager.h"

#include "core/FMODAudioManager.h"
#include "core/PlaneModeController.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Button.h"
#include "menu/BlackoutFader.h"

void MenuManager::Start() {
  if (TimeManager* clock = TimeManager::Instance()) clock->SaveCurrentTime();
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBackgroundEventLegacy();
  const Game::Scripts::Data::GameData* game = DataManager::Get<Game::Scripts::Data::GameData>();
  ABTestManager::RRenConfigs.PaintMultiplier = PaintMultiplierFor(game ? game->Level : 0);
  if (playButton) playButton->onClick.AddListener([this] { GoToGameScene(); });
}

int MenuManager::PaintMultiplierFor(int level) {
  if (level < 6) return 4;
  if (level <= 10) return 3;
  if (level <= 15) return 2;
  return 1;
}

void MenuManager::GoToGameScene() {
  engine::Ref<MenuManager> self = this;
  PlaneModeController::TryStartGame([self] {
    if (!self) return;
    if (!self->fader) {
      engine::Log::Error("[Menu] no fader to open the level scene with");
      return;
    }
    self->fader->GoToScene(BlackoutFader::kGameScene);
  });
}
