#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "Baselines.h"
#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/LevelLoader.h"
#include "menu/GameScenes.h"

namespace {

// Level 1 on an n x n board: its colours, jokers, goals and moves, every cell a random piece
// (level 1 itself at 9).
std::optional<LevelInfo> SquareLevel(int n) {
  std::optional<LevelInfo> level = LevelLoader::Load("Fixtures/jokers9x9");
  if (!level || level->Tiles.empty()) return std::nullopt;
  TileData tile = level->Tiles.front();
  level->Grid_Width = level->Grid_Height = n;
  level->Tiles.assign(static_cast<size_t>(n * n), tile);
  return level;
}

size_t ComponentCount() {
  size_t n = 0;
  engine::World::Get().ForEachObject([&](engine::GameObject* o) { n += o->components().size(); });
  return n;
}

// One frame of the level scene (the fader overlay and the board side, as the level scene builds
// them) once the board waits for the player and the opening has played out.
void BM_IdleLevelFrame(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  const double objectNs = baselines::IdleObjectFrameNs();
  const double updateNs = baselines::IdleUpdateFrameNs();
  const int n = static_cast<int>(state.range(0));
  std::optional<LevelInfo> level = SquareLevel(n);
  if (!level) {
    state.SkipWithError("no level Fixtures/jokers9x9");
    return;
  }
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
  engine::Random::InitState(1);
  GameScenes::MakeFader(false);
  GameBoardManager* board = BoardScene::Build(*level);
  if (!app.StepUntil([board] { return AutoplayBot::BoardIdle(*board); }, 10)) {
    state.SkipWithError("the board never settled");
    return;
  }
  app.StepSeconds(3);
  const double components = static_cast<double>(ComponentCount());
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) app.Step();
  double frameNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                   static_cast<double>(state.iterations());
  state.counters["components"] = components;
  state.counters["ns_per_component"] = frameNs / components;
  state.counters["idle_object_ns"] = objectNs;
  state.counters["x_idle_object"] = frameNs / components / objectNs;
  state.counters["idle_update_ns"] = updateNs;
  state.counters["x_idle_update"] = frameNs / components / updateNs;
}
BENCHMARK(BM_IdleLevelFrame)->Arg(5)->Arg(9)->Arg(14)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
