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
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/pass/CollectorsPassManager.h"
#include "menu/GameScenes.h"
#include "support/TempDir.h"

namespace {

// The real menu of a player on level 121 with the collectors pass open at 20 keys: one redraw
// of the 31 rows for a fractional key count, as the panel's scroll tween does on every frame.
void BM_CollectorsPassUpdateRows(benchmark::State& state) {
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
  if (auto* game = DataManager::Get<Game::Scripts::Data::GameData>()) game->Level = 120;
  ABTestManager::CollectorsPassConfig.CollectorsPass = true;
  CollectorsPassUtils::SetProgress(20);
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
  app.StepSeconds(1);
  CollectorsPassManager* pass = CollectorsPassManager::Instance();
  if (!pass || !pass->IsFeatureActive) {
    state.SkipWithError("the pass is not running");
    return;
  }
  pass->ToggleProgressPanel(true);
  app.StepSeconds(3.5);
  float keys = 0;
  for (auto _ : state) {
    // Each frame of the tween: a new fractional count, so the fills move.
    keys = keys >= 20 ? 0 : keys + 0.37f;
    pass->UpdateRows(keys);
  }
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_CollectorsPassUpdateRows)->Unit(benchmark::kMicrosecond);

}  // namespace
