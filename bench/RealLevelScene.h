#pragma once

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "support/TempDir.h"

class GameBoardManager;

// The level scene as a player gets it (heads-up display, booster bar, idle hint, resting bonus,
// the session managers) on an n x n board of the 9x9 fixture's pieces, opened on a fresh data
// folder and waited for until its board rests and its opening has played out.
class RealLevelScene {
 public:
  // A new App on a fresh data folder (a window may be opened on it before Open).
  RealLevelScene();
  ~RealLevelScene();
  RealLevelScene(const RealLevelScene&) = delete;
  RealLevelScene& operator=(const RealLevelScene&) = delete;

  // Opens the scene on an n x n board and waits for it: empty when it is ready, else what went wrong.
  std::string Open(int n, int seed = 1);
  engine::App& app() { return *app_; }
  GameBoardManager* board() const { return board_; }

 private:
  TempDir dir_;
  std::unique_ptr<engine::App> app_;
  GameBoardManager* board_ = nullptr;
};
