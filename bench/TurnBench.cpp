#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Baselines.h"
#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"

namespace {

PlayerType KindOf(char c) {
  switch (c) {
    case 'R': return PlayerType::PlayerRed;
    case 'G': return PlayerType::PlayerGreen;
    case 'B': return PlayerType::PlayerBlue;
    case 'Y': return PlayerType::PlayerYellow;
    default: return PlayerType::PlayerPurple;
  }
}

// A level drawn by rows (top row first) with goals it cannot reach, refilled with blue.
LevelInfo Drawn(const std::vector<std::string>& rows) {
  LevelInfo info;
  info.Grid_Height = static_cast<int>(rows.size());
  info.Grid_Width = static_cast<int>(rows.front().size());
  info.AvailableColors = {PlayerType::PlayerBlue};
  info.moves = 100;
  info.r_Balls = 1000;
  for (const std::string& row : rows) {
    for (char c : row) {
      TileData tile;
      tile.ColorTileType = KindOf(c);
      info.Tiles.push_back(tile);
    }
  }
  return info;
}

// An n x n board with three reds at the left of the bottom row and no two neighbours of one
// colour anywhere else (so only the reds link).
std::vector<std::string> ThreeRedsRows(int n) {
  static constexpr char kCycle[] = {'B', 'G', 'Y', 'P'};
  std::vector<std::string> rows;
  for (int z = n - 1; z >= 0; --z) {
    std::string row;
    for (int x = 0; x < n; ++x) row += z == 0 && x < 3 ? 'R' : kCycle[(x + 2 * z) % 4];
    rows.push_back(row);
  }
  return rows;
}

baselines::FlatBoard Flat(const std::vector<std::string>& rows) {
  baselines::FlatBoard board;
  board.height = static_cast<int>(rows.size());
  board.width = static_cast<int>(rows.front().size());
  for (int z = 0; z < board.height; ++z) {
    for (char c : rows[rows.size() - 1 - z]) board.cells.push_back(static_cast<int8_t>(KindOf(c)));
  }
  return board;
}

engine::Vector2 ScreenAt(const GameBoardManager& board, GridPos cell) {
  engine::Camera* camera = board.MainCamera()->GetComponent<engine::Camera>();
  engine::Vector3 s = camera->WorldToScreenPoint(board.CellCenter(cell.x, cell.z));
  return {s.x, s.y};
}

// One turn per iteration: a fresh board whose first pass is over and a link drawn up to the
// release (untimed), then the release and every frame until the win and loss test has been made.
constexpr int kIdleFrames = 10;

void TimeTurns(benchmark::State& state, const std::vector<std::string>& rows, const std::vector<GridPos>& link) {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  LevelInfo level = Drawn(rows);
  std::optional<engine::App> app;
  double frames = 0, seconds = 0, turnNs = 0, idleFrameNs = 0;
  const baselines::FlatBoard flat = Flat(rows);
  // The kernel is timed beside every turn, so a quiet or a busy moment of the machine weighs on
  // both sides of the ratio alike.
  std::vector<double> kernelSamples;
  for (auto _ : state) {
    state.PauseTiming();
    app.reset();
    app.emplace(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = {}});
    engine::Random::InitState(3);
    GameBoardManager* board = BoardScene::Build(level);
    app->StepUntil([board] { return AutoplayBot::BoardIdle(*board); }, 5);
    auto idleStart = std::chrono::steady_clock::now();
    app->StepFrames(kIdleFrames);
    idleFrameNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - idleStart).count() /
                   kIdleFrames;
    engine::Input::TouchDown(ScreenAt(*board, link.front()));
    app->Step();
    for (size_t i = 1; i < link.size(); ++i) {
      engine::Input::TouchMove(ScreenAt(*board, link[i]));
      app->Step();
    }
    GameBoardTurn* turn = board->Turn();
    int finished = turn->SequencesFinished();
    int startFrame = engine::Time::frameCount();
    double startTime = engine::Time::timeAsDouble();
    engine::Input::TouchUp(ScreenAt(*board, link.back()));
    auto turnStart = std::chrono::steady_clock::now();
    state.ResumeTiming();
    app->StepUntil(
        [turn, finished] {
          return turn->SequencesFinished() > finished && !engine::Scheduler::IsPending(turn, GameBoardTurn::kDecideName);
        },
        30);
    state.PauseTiming();
    turnNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - turnStart).count();
    kernelSamples.push_back(baselines::KernelTurnNs(flat, link));
    frames += engine::Time::frameCount() - startFrame;
    seconds += engine::Time::timeAsDouble() - startTime;
    state.ResumeTiming();
  }
  app.reset();
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["virtual_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
  // The turn's own work: its frames less what as many idle frames of this board cost.
  const double iterations = static_cast<double>(state.iterations());
  const double ownNs = (turnNs - frames * idleFrameNs / iterations) / iterations;
  std::nth_element(kernelSamples.begin(), kernelSamples.begin() + kernelSamples.size() / 2, kernelSamples.end());
  const double kernelNs = kernelSamples.empty() ? 0 : kernelSamples[kernelSamples.size() / 2];
  state.counters["own_us"] = ownNs / 1000;
  state.counters["kernel_ns"] = kernelNs;
  state.counters["x_kernel"] = turnNs / iterations / kernelNs;
  state.counters["own_x_kernel"] = ownNs / kernelNs;
}

// Three reds along the bottom row of a 5 x 5 board.
void BM_ThreePieceTurn(benchmark::State& state) {
  TimeTurns(state, {"BGYPB", "PYBGY", "YBGYP", "GPYBG", "RRRGY"}, {{0, 0}, {1, 0}, {2, 0}});
}
BENCHMARK(BM_ThreePieceTurn)->Unit(benchmark::kMicrosecond);

// The same three reds on larger boards: 9 x 9 (level 1's size) and 20 x 20.
void BM_ThreePieceTurnOnSquare(benchmark::State& state) {
  TimeTurns(state, ThreeRedsRows(static_cast<int>(state.range(0))), {{0, 0}, {1, 0}, {2, 0}});
}
BENCHMARK(BM_ThreePieceTurnOnSquare)->Arg(9)->Arg(20)->Unit(benchmark::kMicrosecond);

// The flat-array kernel of that turn alone: removal, the columns' fall, the refill.
void BM_ThreePieceTurnKernel(benchmark::State& state) {
  const baselines::FlatBoard start = Flat(ThreeRedsRows(static_cast<int>(state.range(0))));
  const std::vector<GridPos> link = {{0, 0}, {1, 0}, {2, 0}};
  baselines::FlatBoard board = start;
  for (auto _ : state) baselines::KernelRound(board, start, link);
}
BENCHMARK(BM_ThreePieceTurnKernel)->Arg(5)->Arg(9)->Arg(20);

// The 16 cells around a 5 x 5 board closed into a loop (17 entries; it clears the reds inside
// too and leaves a rocket that fires in the fever phase).
void BM_SixteenPieceLoop(benchmark::State& state) {
  std::vector<GridPos> ring;
  for (int x = 0; x <= 4; ++x) ring.push_back({x, 0});
  for (int z = 1; z <= 4; ++z) ring.push_back({4, z});
  for (int x = 3; x >= 0; --x) ring.push_back({x, 4});
  for (int z = 3; z >= 0; --z) ring.push_back({0, z});
  TimeTurns(state, {"RRRRR", "RBGBR", "RGRGR", "RBGBR", "RRRRR"}, ring);
}
BENCHMARK(BM_SixteenPieceLoop)->Unit(benchmark::kMicrosecond);

// A whole level played by the bot (saga levels 1 and 2 of the classic track), app start included.
void BM_AutoplayedLevel(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  double frames = 0, seconds = 0, moves = 0;
  for (auto _ : state) {
    engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
    engine::Random::InitState(5);
    AutoplayReport report = AutoplayBot::Play(app, static_cast<int>(state.range(0)));
    frames += static_cast<double>(report.frames);
    seconds += report.virtualSeconds;
    moves += report.movesUsed;
    if (report.result == "timeout") state.SkipWithError("the level was not decided");
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["virtual_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
  state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayedLevel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
