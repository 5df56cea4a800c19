#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/BallManager.h"
#include "board/CameraSetup.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "board/RefGOManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "level/GameStateManager.h"
#include "tests/board/BoardFixture.h"

// A board driven by injected touches. Boards are drawn as text, one row per line from the top
// row down: R G B Y P colour pieces, J joker, X box, W wall, T tube, S sheep, H paint ball,
// D doll, K oven, O owl, U bull ... (see Letter), '?' a random colour, '.' no piece.
class TurnFixture : public BoardFixture {
 protected:
  // 200 frames a second: every delay of the turn is a whole number of frames.
  static constexpr int kFps = 200;
  static constexpr double kFrame = 1.0 / kFps;

  void SetUp() override {
    BoardFixture::SetUp();
    engine::Time::SetTargetFrameRate(kFps);
  }

  static char Letter(PlayerType t) {
    switch (t) {
      case PlayerType::PlayerRed: return 'R';
      case PlayerType::PlayerGreen: return 'G';
      case PlayerType::PlayerBlue: return 'B';
      case PlayerType::PlayerYellow: return 'Y';
      case PlayerType::PlayerPurple: return 'P';
      case PlayerType::Joker: return 'J';
      case PlayerType::Box: return 'X';
      case PlayerType::Wall: return 'W';
      case PlayerType::Tube: return 'T';
      case PlayerType::Sheep: return 'S';
      case PlayerType::PaintBall: return 'H';
      case PlayerType::Doll: return 'D';
      case PlayerType::Oven: return 'K';
      case PlayerType::Log: return 'L';
      case PlayerType::Owl: return 'O';
      case PlayerType::Bull: return 'U';
      case PlayerType::Random: return '?';
      case PlayerType::Empty: return '_';
      case PlayerType::Count: return '.';
      default: return '*';
    }
  }
  static PlayerType Kind(char c) {
    for (int t = -1; t <= static_cast<int>(PlayerType::Count); ++t) {
      if (Letter(static_cast<PlayerType>(t)) == c) return static_cast<PlayerType>(t);
    }
    return PlayerType::Unknown;
  }

  // A level laid out by rows (top row first) with the colours refills draw from.
  static LevelInfo Drawn(const std::vector<std::string>& rows, std::vector<PlayerType> colors, int moves = 10) {
    LevelInfo info;
    info.Grid_Height = static_cast<int>(rows.size());
    info.Grid_Width = static_cast<int>(rows.front().size());
    info.AvailableColors = std::move(colors);
    info.moves = moves;
    for (const std::string& row : rows) {
      for (char c : row) {
        TileData tile;
        tile.ColorTileType = c == '.' ? PlayerType::Empty : Kind(c);
        info.Tiles.push_back(tile);
      }
    }
    return info;
  }

  // The board now, in the same drawing.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int z = board().GridZSize() - 1; z >= 0; --z) {
      std::string row;
      for (int x = 0; x < board().GridXSize(); ++x) row += Letter(KindAt(x, z));
      rows.push_back(row);
    }
    return rows;
  }

  engine::Camera& camera() { return *board().MainCamera()->GetComponent<engine::Camera>(); }
  engine::Vector2 ScreenAt(float x, float z) {
    engine::Vector3 world = {0.5f - board().GridXSize() / 2.f + x, 0, 0.5f - board().GridZSize() / 2.f + z};
    engine::Vector3 s = camera().WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // One frame per event: down on the first cell, a move to each next, up on the last.
  void Drag(const std::vector<std::pair<float, float>>& path, bool release = true) {
    engine::Input::TouchDown(ScreenAt(path[0].first, path[0].second));
    Step(1);
    for (size_t i = 1; i < path.size(); ++i) {
      engine::Input::TouchMove(ScreenAt(path[i].first, path[i].second));
      Step(1);
    }
    if (release) Release(path.back());
  }
  void Release(std::pair<float, float> at) {
    engine::Input::TouchUp(ScreenAt(at.first, at.second));
    Step(1);
  }

  // Builds the board and lets its first pass end; setup runs before the board starts.
  GameBoardManager* BuildSettled(const LevelInfo& info,
                                 const std::function<void(GameBoardManager&)>& setup = nullptr) {
    Build(info, false);
    if (setup) setup(board());
    Step(1);
    EXPECT_TRUE(Settle());
    return &board();
  }

  // Steps until no sequence runs and touch is free; false after maxSeconds.
  bool Settle(double maxSeconds = 20) {
    return app().StepUntil(
        [this] {
          GameBoardTurn* turn = board().Turn();
          return turn && turn->SequencesStarted() > 0 && turn->SequencesFinished() == turn->SequencesStarted() &&
                 !board().Turn()->State().stopTouches && !board().Turn()->State().turnEnded && !board().Blast()->Link().FinalizeBlast && board().Turn()->State().IsInputEnabled &&
                 board().Blast()->Link().TouchedBallMgrsList.empty() && board().Gravity()->IsBoardArranged() &&
                 !engine::Scheduler::IsPending(turn, GameBoardTurn::kRetestName) &&
                 !engine::Scheduler::IsPending(turn, GameBoardTurn::kDecideName);
        },
        maxSeconds);
  }

  GameState State() { return board().RGOM()->GameStateMgr->CurGameState; }
  double Now() { return engine::Time::TimeNs() * 1e-9; }
  // Steps until pred holds; the virtual time it first held, or -1.
  double TimeWhen(const std::function<bool()>& pred, double maxSeconds = 10) {
    return app().StepUntil(pred, maxSeconds) ? Now() : -1;
  }
};
