#include <benchmark/benchmark.h>

#include "EventMenu.h"
#include "engine/time/DeviceClock.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "events/panels/collection/SpaceMissionManager.h"
#include "events/panels/collection/VovoriVizaManager.h"

namespace {

// The real menu of a player on level 96 on a Saturday, the race's first phase running (five
// lanes, the progress panel open) and the weekend ladder running: one one-second tick of each
// collection event, as the menu runs them while the player looks at the panel.
void BM_CollectionEventsMenuTick(benchmark::State& state) {
  EventMenu menu(engine::DateTime(2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local));
  if (!menu.OpenAtLevel(95)) {
    state.SkipWithError("the menu was never shown");
    return;
  }
  SpaceMissionManager* race = SpaceMissionManager::Instance();
  VovoriVizaManager* rockets = VovoriVizaManager::Instance();
  if (!race || !race->IsFeatureActive || !rockets || !rockets->IsActive) {
    state.SkipWithError("the race or the weekend ladder is not running");
    return;
  }
  race->StartNextPhase();
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddMinutes(4));  // mid-race
  menu.app().StepSeconds(1);
  for (auto _ : state) {
    race->UpdateTimer();
    rockets->UpdateTimer();
    if (RurorOrozudManager* green = RurorOrozudManager::Instance()) green->UpdateTimer();
  }
}
BENCHMARK(BM_CollectionEventsMenuTick)->Unit(benchmark::kMicrosecond);

}  // namespace
