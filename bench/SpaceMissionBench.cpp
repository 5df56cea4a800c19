#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Random.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/competitive/PseudoPool.h"

namespace {

// The race's list as the menu builds it on every one-second tick: the first phase's five
// contestants, each script re-read and its streak worked out from the clock.
void BM_SpaceMissionContestantsProgressFive(benchmark::State& state) {
  engine::App app;
  PseudoPool pool{"Bench", {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay"}};
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::FirstPhase;
  SpaceMissionUtils::SpaceMissionPhaseStartDate = engine::DeviceClock::Now();
  engine::Random::InitState(3);
  SpaceMissionUtils::GenerateContestants(&pool);
  SpaceMissionUtils::SetPlayerProgress(1);
  engine::DeviceClock::SetLocalNow(engine::DeviceClock::Now().AddMinutes(12));  // mid-race
  for (auto _ : state) benchmark::DoNotOptimize(SpaceMissionUtils::GetContestantsProgress());
}
BENCHMARK(BM_SpaceMissionContestantsProgressFive);

}  // namespace
