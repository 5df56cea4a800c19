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
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "support/TempDir.h"

namespace {

bool MenuShown() {
  if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
  for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
    if (fader->image && fader->image->enabled()) return false;
  }
  return TrophyTournamentManager::Instance() != nullptr;
}

// One rebuild of the open progress panel's 50 rows, as every fifth timer step does: the
// contestants' names, rates and idle maps read from the preferences, each bot's trophies worked
// out from the clock, the sort, and every row redrawn. The real menu, the player joined on a
// Tuesday afternoon.
void BM_TrophyTournamentProgressPanelRebuild(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  TempDir dir;
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  ABTestManager::TrophyTournamentConfig.FeatureStartLevel = 1;
  engine::DeviceClock::SetLocalNow(engine::DateTime{2026, 1, 13, 15, 0, 0, 0, engine::DateTimeKind::Local});
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  if (!engine::HeadlessRunner::StepUntil(app, MenuShown, 30)) {
    state.SkipWithError("the menu was never shown");
    return;
  }
  TrophyTournamentManager* tournament = TrophyTournamentManager::Instance();
  tournament->StartEvent();
  TrophyTournamentUtils::SetPlayerProgress(12);
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddHours(9));
  tournament->ShowProgressPanel();
  for (auto _ : state) tournament->UpdateContestantEntries();
  state.counters["rows"] = static_cast<double>(tournament->TrophyTournamentEntries.size());
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_TrophyTournamentProgressPanelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
