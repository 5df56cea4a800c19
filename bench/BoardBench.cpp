#include <benchmark/benchmark.h>

#include <optional>

#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/util/Random.h"
#include "level/LevelLoader.h"

namespace {

// Main-track level 1: a 9x9 board of five colours and jokers.
void BM_LoadLevel9x9Definition(benchmark::State& state) {
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
  for (auto _ : state) benchmark::DoNotOptimize(LevelLoader::Load("Fixtures/jokers9x9"));
}
BENCHMARK(BM_LoadLevel9x9Definition)->Unit(benchmark::kMicrosecond);

// From the definition to a built board: the scene's board objects, one frame that builds the
// 81 cells and pieces and frames the camera.
void BM_BuildBoard9x9FromDefinition(benchmark::State& state) {
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
  std::optional<LevelInfo> level = LevelLoader::Load("Fixtures/jokers9x9");
  if (!level) {
    state.SkipWithError("no level Fixtures/jokers9x9");
    return;
  }
  BoardScene::Build(*level);  // warm-up: the kind table and templates load once
  app.Step();
  engine::World::Get().Clear();
  for (auto _ : state) {
    engine::Random::InitState(1);
    GameBoardManager* board = BoardScene::Build(*level);
    app.Step();
    benchmark::DoNotOptimize(board->BallMgrsArr().at(8, 8).Get());
    state.PauseTiming();
    engine::World::Get().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildBoard9x9FromDefinition)->Unit(benchmark::kMicrosecond);

}  // namespace
