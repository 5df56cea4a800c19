// Frames of the real level scene while the player does nothing: the resting board (the first two
// seconds after a touch) and seconds 2-5 of a pause, when the idle hint checks the board and then
// shows its hint. Each timed frame lies inside its window; between windows a touch (untimed)
// starts the pause again.
#include <benchmark/benchmark.h>

#include <string>

#include "RealLevelScene.h"
#include "board/GameHint.h"

namespace {

void BM_LevelSceneIdleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool paused = state.range(1) != 0;
  const int from = paused ? 2 : 0;
  const int to = paused ? 5 : 1;  // the last whole second inside the window
  RealLevelScene scene;
  if (std::string problem = scene.Open(n); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  GameHint* hint = GameHint::Instance();
  if (!hint) {
    state.SkipWithError("the level scene has no idle hint");
    return;
  }
  auto rewind = [&] {
    GameHint::ResetCounter();
    scene.app().StepUntil([&] { return hint->counter >= from; }, 10);
  };
  rewind();
  const int searchesBefore = hint->searches;
  for (auto _ : state) {
    if (hint->counter > to) {
      state.PauseTiming();
      rewind();
      state.ResumeTiming();
    }
    scene.app().Step();
  }
  state.counters["searches_per_frame"] =
      static_cast<double>(hint->searches - searchesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelSceneIdleFrame)
    ->ArgsProduct({{9, 20}, {0, 1}})
    ->ArgNames({"n", "paused"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
