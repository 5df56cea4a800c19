#include <benchmark/benchmark.h>

#include "data/ABTestManager.h"
#include "data/TrustedTime.h"
#include "engine/core/App.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Image.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/panels/competitive/PiggyRaceManager.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "support/TempDir.h"

namespace {

bool MenuShown() {
  if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
  for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
    if (fader->image && fader->image->enabled()) return false;
  }
  return PiggyRaceManager::Instance() != nullptr;
}

// One rebuild of the open progress panel's 50 rows, as every tenth timer step does while the race
// runs: every contestant's entries read from the preferences, the bots' ranks from the clock, the
// sort, one pool for the rebuild and every row redrawn. The real menu, joined on a Saturday.
void BM_PiggyRaceProgressPanelRebuild(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  TempDir dir;
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  ABTestManager::PiggyRaceConfig.FeatureStartLevel = 1;
  engine::DeviceClock::SetLocalNow(engine::DateTime{2026, 1, 17, 10, 0, 0, 0, engine::DateTimeKind::Local});
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  if (!engine::HeadlessRunner::StepUntil(app, MenuShown, 30)) {
    state.SkipWithError("the menu was never shown");
    return;
  }
  PiggyRaceManager* race = PiggyRaceManager::Instance();
  race->OnStartButtonPressed();
  PiggyRaceUtils::SetPlayerProgress(3.5f);
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddHours(6));
  race->ToggleProgressPanel(true);
  for (auto _ : state) race->UpdateContestantEntries();
  state.counters["rows"] = static_cast<double>(race->PiggyRaceEntries.size());
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_PiggyRaceProgressPanelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
