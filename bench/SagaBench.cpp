// The saga played by the bot the way a player goes through it: the first scene, the menu's play
// button, the level, its end screen and back to the menu, play after play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "menu/SagaAutoplay.h"

namespace {

// Each iteration plays the whole run on a new data folder with a new App and the same seed. The
// totals add up over all iterations and are turned into averages at the end.
void BM_SagaPlays(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  const int plays = static_cast<int>(state.range(0));
  double frames = 0, wins = 0, virtualSeconds = 0;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The process ID keeps two running benchmarks apart, and the run number keeps the iterations
    // apart.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("orbilune-saga-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    state.ResumeTiming();
    {
      engine::App app({.virtualTime = true, .fps = 60, .dataFolder = data.string()});
      engine::Random::InitState(3);
      // The callback adds each report it receives to the totals, while wins come from the final
      // result.
      SagaAutoplay::Result result = SagaAutoplay::Play(app, plays, [&](const AutoplayReport& r) {
        frames += static_cast<double>(r.frames);
        virtualSeconds += r.virtualSeconds;
      });
      if (result.timedOut) state.SkipWithError("a play was not decided");
      wins += result.wins;
      app.Quit();
    }
    state.PauseTiming();
    // The App's scope has closed by now, so nothing of it still uses the folder.
    std::filesystem::remove_all(data);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * plays);
  // Multiplied by the iterations and divided by the time: 20 plays in 2 iterations count as 40.
  state.counters["plays_per_s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["wins"] = benchmark::Counter(wins, benchmark::Counter::kAvgIterations);
  // Divided by plays here and by iterations in the counter: 24000 frames over 2 iterations of 20
  // plays give 600.
  state.counters["frames_per_play"] = benchmark::Counter(frames / plays, benchmark::Counter::kAvgIterations);
  state.counters["virtual_s_per_play"] = benchmark::Counter(virtualSeconds / plays, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SagaPlays)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
