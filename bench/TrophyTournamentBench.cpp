#include <benchmark/benchmark.h>

#include "EventMenu.h"
#include "data/ABTestManager.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/panels/competitive/TrophyTournamentManager.h"

namespace {

// One rebuild of the open progress panel's 50 rows, as every fifth timer step does: the
// contestants' names, rates and idle maps read from the preferences, each bot's trophies worked
// out from the clock, the sort, and every row redrawn. The real menu, the player joined on a
// Tuesday afternoon.
void BM_TrophyTournamentProgressPanelRebuild(benchmark::State& state) {
  EventMenu menu(engine::DateTime{2026, 1, 13, 15, 0, 0, 0, engine::DateTimeKind::Local});
  ABTestManager::TrophyTournamentConfig.FeatureStartLevel = 1;
  if (!menu.Open<TrophyTournamentManager>()) {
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
}
BENCHMARK(BM_TrophyTournamentProgressPanelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
