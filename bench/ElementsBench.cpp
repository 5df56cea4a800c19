#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "level/BoardScene.h"
#include "board/GameBoardLayers.h"
#include "elements/Beetle.h"
#include "elements/GB_Owl.h"
#include "engine/core/Objects.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"

namespace {

// The settings both 9 x 9 boards share: three colours and moves and pieces enough never to end.
LevelInfo Board9x9() {
  LevelInfo info;
  info.Grid_Width = 9;
  info.Grid_Height = 9;
  info.AvailableColors = {PlayerType::PlayerBlue, PlayerType::PlayerRed, PlayerType::PlayerGreen};
  info.moves = 100;
  info.r_Balls = 1000;
  info.Dots = true;
  return info;
}

// A 9 x 9 board full of the static obstacles and cell layers. Pieces: . colour, W wall, X box,
// T tube, > one-side block open to the right; layers: I ice, ~ water, C cloud, G grass, H hay,
// 1-3 switch groups.
LevelInfo FullBoard() {
  const std::vector<std::string> pieces = {"..W...W..", ".X..T..X.", "..>...>..", "W...X...W", "..T...T..",
                                           "W...X...W", "..>...>..", ".X..T..X.", "..W...W.."};
  const std::vector<std::string> layers = {"I~..1..~I", "~.C...C.~", ".G..2..G.", "..H...H..", "13..I..31",
                                           "..G...G..", ".C..2..C.", "~.I...I.~", "I~..3..~I"};
  LevelInfo info = Board9x9();
  for (const std::string& row : pieces) {
    for (char c : row) {
      TileData t;
      t.ColorTileType = c == 'W' ? PlayerType::Wall : c == 'X' ? PlayerType::Box : c == 'T' ? PlayerType::Tube
                        : c == '>' ? PlayerType::OneSideBlock : PlayerType::Random;
      if (c == '>') t.DirectionVariation = PlayerDirection::Right;
      info.Tiles.push_back(t);
    }
  }
  for (const std::string& row : layers) {
    for (char c : row) {
      TileData t;
      t.ColorTileType = c == 'I' ? PlayerType::Ice : c == '~' ? PlayerType::Water : c == 'C' ? PlayerType::Cloud
                        : (c == 'G' || c == 'H') ? PlayerType::Grass : (c >= '1' && c <= '3') ? PlayerType::Switch
                        : PlayerType::Empty;
      if (c == 'H') t.TileWaterValue = -1;
      if (c >= '1' && c <= '3') t.TileWaterValue = c - '0';
      info.Waters.push_back(t);
    }
  }
  return info;
}

// One end-of-turn pass of a played turn per iteration on a fresh, settled board that setup then
// prepares; the build, the settling and the setup are untimed.
template <class Setup>
void TimeEndOfTurnPasses(benchmark::State& state, const LevelInfo& level, Setup&& setup) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  std::optional<engine::App> app;
  double frames = 0, sequences = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.reset();
    app.emplace(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = {}});
    engine::Random::InitState(3);
    GameBoardManager* board = BoardScene::Build(level);
    app->StepUntil([board] { return AutoplayBot::BoardIdle(*board); }, 5);
    setup(*board);
    GameBoardTurn* turn = board->Turn();
    int started = turn->SequencesStarted();
    int finished = turn->SequencesFinished();
    int startFrame = engine::Time::frameCount();
    state.ResumeTiming();
    turn->AfterBallDestructionCheck(true, true, 0);
    app->StepUntil([turn, finished] { return turn->SequencesFinished() > finished; }, 20);
    state.PauseTiming();
    frames += engine::Time::frameCount() - startFrame;
    sequences += turn->SequencesStarted() - started;
    state.ResumeTiming();
  }
  app.reset();
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["sequences"] = benchmark::Counter(sequences, benchmark::Counter::kAvgIterations);
}

// Clouds and grass spread, switches checked.
void BM_EndOfTurnPassOnCellLayers9x9(benchmark::State& state) {
  TimeEndOfTurnPasses(state, FullBoard(), [](GameBoardManager&) {});
}
BENCHMARK(BM_EndOfTurnPassOnCellLayers9x9)->Unit(benchmark::kMicrosecond);

// A 9 x 9 board full of the moving elements among walls, boxes, eggs and ice. Pieces: . colour,
// S sheep, D doll, O owl, U bull, W wall, X box, E egg.
LevelInfo MixedBoard() {
  const std::vector<std::string> pieces = {".........", ".S..E..S.", "..D...D..", "U...W....", ".X.S.S.X.",
                                           "....W...U", "..D...D..", ".E.....E.", "O..O.O..O"};
  LevelInfo info = Board9x9();
  for (const std::string& row : pieces) {
    for (char c : row) {
      TileData t;
      t.ColorTileType = c == 'S' ? PlayerType::Sheep : c == 'D' ? PlayerType::Doll : c == 'O' ? PlayerType::Owl
                        : c == 'U' ? PlayerType::Bull : c == 'W' ? PlayerType::Wall : c == 'X' ? PlayerType::Box
                        : c == 'E' ? PlayerType::Chick : PlayerType::Random;
      info.Tiles.push_back(t);
      TileData layer;
      layer.ColorTileType = (c == '.' && info.Tiles.size() % 7 == 0) ? PlayerType::Ice : PlayerType::Empty;
      info.Waters.push_back(layer);
    }
  }
  return info;
}

void Put(GameBoardManager& board, PlayerType kind, int x, int z) {
  if (BallManager* old = board.BallMgrsArr().at(x, z).Get()) engine::Objects::DestroyImmediate(old->gameObject());
  engine::GameObject* cell = board.BallContainersArr().at(x, z).Get();
  engine::Vector3 p = cell->transform().position();
  board.CreateBallWithType(kind, p.x, p.y, p.z, x, z, cell, false);
}

// Every moving element has work: two sheep pairs, a row of bulls, two open dolls and four ready
// owls (their flights, bursts and charges restart the pass), the other dolls walking.
void BM_EndOfTurnPassOnMixedElements9x9(benchmark::State& state) {
  TimeEndOfTurnPasses(state, MixedBoard(), [](GameBoardManager& board) {
    Put(board, PlayerType::Sheep, 2, 7);
    Put(board, PlayerType::Sheep, 6, 7);
    Put(board, PlayerType::Bull, 4, 5);
    for (int x : {2, 6}) {
      if (Beetle* doll = board.BallMgrsArr().at(x, 6)->GetComponent<Beetle>()) doll->currentStage = 4;
    }
    for (int x : {0, 3, 5, 8}) board.GBLayer()->Element<GB_Owl>()->ReachedPoint(board.BallMgrsArr().at(x, 0).Get(), 0);
  });
}
BENCHMARK(BM_EndOfTurnPassOnMixedElements9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
