#include <benchmark/benchmark.h>

#include "EventMenu.h"
#include "data/ABTestManager.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/pass/CollectorsPassManager.h"

namespace {

// The real menu of a player on level 121 with the collectors pass open at 20 keys: one redraw
// of the 31 rows for a fractional key count, as the panel's scroll tween does on every frame.
void BM_CollectorsPassUpdateRows(benchmark::State& state) {
  EventMenu menu(engine::DateTime(2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local));
  ABTestManager::CollectorsPassConfig.CollectorsPass = true;
  CollectorsPassUtils::SetProgress(20);
  if (!menu.OpenAtLevel(120)) {
    state.SkipWithError("the menu was never shown");
    return;
  }
  CollectorsPassManager* pass = CollectorsPassManager::Instance();
  if (!pass || !pass->IsFeatureActive) {
    state.SkipWithError("the pass is not running");
    return;
  }
  pass->ToggleProgressPanel(true);
  menu.app().StepSeconds(3.5);
  float keys = 0;
  for (auto _ : state) {
    // Each frame of the tween: a new fractional count, so the fills move.
    keys = keys >= 20 ? 0 : keys + 0.37f;
    pass->UpdateRows(keys);
  }
}
BENCHMARK(BM_CollectorsPassUpdateRows)->Unit(benchmark::kMicrosecond);

}  // namespace
