#include <benchmark/benchmark.h>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TrustedTime.h"
#include "engine/core/App.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Scenes.h"
#include "engine/time/DeviceClock.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "events/panels/collection/SpaceMissionManager.h"
#include "events/panels/collection/VovoriVizaManager.h"
#include "menu/GameScenes.h"
#include "support/TempDir.h"

namespace {

// The real menu of a player on level 96 on a Saturday, the race's first phase running (five
// lanes, the progress panel open) and the weekend ladder running: one one-second tick of each
// collection event, as the menu runs them while the player looks at the panel.
void BM_CollectionEventsMenuTick(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  TempDir dir;
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local));
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  engine::HeadlessRunner::StepUntil(app, [] { return engine::Scenes::ActiveName() == GameScenes::kMenuScene; }, 30);
  if (auto* game = DataManager::Get<Game::Scripts::Data::GameData>()) game->Level = 95;
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
  app.StepSeconds(1);
  SpaceMissionManager* race = SpaceMissionManager::Instance();
  VovoriVizaManager* rockets = VovoriVizaManager::Instance();
  if (!race || !race->IsFeatureActive || !rockets || !rockets->IsActive) {
    state.SkipWithError("the race or the weekend ladder is not running");
    return;
  }
  race->StartNextPhase();
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddMinutes(4));  // mid-race
  app.StepSeconds(1);
  for (auto _ : state) {
    race->UpdateTimer();
    rockets->UpdateTimer();
    if (RurorOrozudManager* green = RurorOrozudManager::Instance()) green->UpdateTimer();
  }
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_CollectionEventsMenuTick)->Unit(benchmark::kMicrosecond);

}  // namespace
