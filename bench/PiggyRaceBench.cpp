#include <benchmark/benchmark.h>

#include "EventMenu.h"
#include "data/ABTestManager.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/panels/competitive/PiggyRaceManager.h"

namespace {

// One rebuild of the open progress panel's 50 rows, as every tenth timer step does while the race
// runs: every contestant's entries read from the preferences, the bots' ranks from the clock, the
// sort, one pool for the rebuild and every row redrawn. The real menu, joined on a Saturday.
void BM_PiggyRaceProgressPanelRebuild(benchmark::State& state) {
  EventMenu menu(engine::DateTime{2026, 1, 17, 10, 0, 0, 0, engine::DateTimeKind::Local});
  ABTestManager::PiggyRaceConfig.FeatureStartLevel = 1;
  if (!menu.Open<PiggyRaceManager>()) {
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
}
BENCHMARK(BM_PiggyRaceProgressPanelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
