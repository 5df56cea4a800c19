/*
 * Times the bot's link search on boards of different sizes and seeds. The loaded level serves as a
 * pattern that is resized, built and left to settle before timing starts; the loop then only
 * searches and plays no link, so the board's set-up stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <optional>

#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/LevelLoader.h"

namespace {

// One decision of the bot: its link search over a settled n x n board of level 1's pieces
// (level 1 itself at 9), drawn from the seed.
void BM_BotLinkSearch(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  const int n = static_cast<int>(state.range(0));
  std::optional<LevelInfo> level = LevelLoader::Load("Fixtures/jokers9x9");
  if (!level || level->Tiles.empty()) {
    state.SkipWithError("no level Fixtures/jokers9x9");
    return;
  }
  // Copied out first, because assign replaces the very elements that front() refers to. Size 20
  // gives 400 copies of this tile.
  TileData tile = level->Tiles.front();
  level->Grid_Width = level->Grid_Height = n;
  level->Tiles.assign(static_cast<size_t>(n * n), tile);
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
  // Seeded before Build, so that the pieces are drawn from this seed.
  engine::Random::InitState(static_cast<int>(state.range(1)));
  GameBoardManager* board = BoardScene::Build(*level);
  if (!app.StepUntil([board] { return AutoplayBot::BoardIdle(*board); }, 10)) {
    state.SkipWithError("the board never settled");
    return;
  }
  size_t cells = 0;
  for (auto _ : state) {
    AutoplayBot::Plan plan = AutoplayBot::FindBestLink(*board);
    cells = plan.cells.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["plan_cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BotLinkSearch)->Args({9, 1})->Args({9, 2})->Args({20, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
