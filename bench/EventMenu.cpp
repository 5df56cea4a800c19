/*
 * Builds a headless game on virtual time and brings it to its menu for a benchmark. OpenUntil
 * loads the first scene and steps the app until the menu is ready; OpenAtLevel goes through it
 * first, then reloads the menu with a changed level.
 */
#include "EventMenu.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TrustedTime.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Image.h"
#include "engine/time/DeviceClock.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"

EventMenu::EventMenu(engine::DateTime now) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  app_ = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = dir_.str()});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  engine::DeviceClock::SetLocalNow(now);
}

EventMenu::~EventMenu() {
  // Destroying the app here, not with the members, keeps its teardown under the quiet log level.
  app_.reset();
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}

bool EventMenu::OpenUntil(bool (*managerBuilt)()) {
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  return engine::HeadlessRunner::StepUntil(*app_, [managerBuilt] {
    if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
    for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
      // A fader with no image, or a disabled one, counts as faded out.
      if (fader->image && fader->image->enabled()) return false;
    }
    return managerBuilt();
  }, 30);
}

bool EventMenu::OpenAtLevel(int level) {
  // No manager is awaited: the active scene and finished fade are enough.
  if (!OpenUntil([] { return true; })) return false;
  auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  if (!game) return false;
  game->Level = level;
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
  app_->StepSeconds(1);
  return true;
}
