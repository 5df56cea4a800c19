/*
 * Sets up an offline App at a chosen local time and steps it until the menu can be used. The
 * constructor resets the shared configs and time state before the App exists, so nothing set by an
 * earlier menu carries over into them.
 */
#include "ContestMenu.h"

#include "data/ABTestManager.h"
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

ContestMenu::ContestMenu(engine::DateTime now) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  app_ = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = dir_.str()});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  engine::DeviceClock::SetLocalNow(now);
}

ContestMenu::~ContestMenu() {
  // Ended by hand so that it closes while dir_ still exists and the print level is still Error.
  app_.reset();
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}

bool ContestMenu::OpenUntil(bool (*managerBuilt)()) {
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  return engine::HeadlessRunner::StepUntil(*app_, [managerBuilt] {
    if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
    // The menu counts as open once no fader has an enabled image; only then is managerBuilt asked.
    for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
      if (fader->image && fader->image->enabled()) return false;
    }
    return managerBuilt();
  }, 30);
}
