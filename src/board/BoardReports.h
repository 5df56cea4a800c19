#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/GameState.h"
#include "board/PlayerType.h"
#include "engine/math/Vector3.h"

class BallManager;

// The booster the player armed on the level's booster bar, if any.
struct ArmedBooster {
  bool on = false;
  bool bomb = false;
  bool rocket = false;
  bool colour = false;
  bool rocketLine = false;
};

// What the board and its element handlers tell the level session that hosts it, and the little
// they ask of it (its state, the armed booster, an open menu). The goals go through BoardGoals.
// The level session points these at itself when it builds the board; until then the board tells
// nobody and sees no session.
struct BoardReports {
  // The session's state; none while no session runs.
  std::function<std::optional<GameState>()> gameState = [] { return std::optional<GameState>{}; };
  // The board decided the level: won or lost.
  std::function<void(GameState decided)> setGameState = [](GameState) {};
  // A menu of the level stands over the board: touches do not reach it.
  std::function<bool()> menuOpen = [] { return false; };
  // A praise shown over the board, by its text's key.
  std::function<void(const std::string& key)> praise = [](const std::string&) {};

  // The live events' counts of the level.
  std::function<void(int n)> greenBallsDestroyed = [](int) {};
  std::function<void(int n)> squareFeversTriggered = [](int) {};
  std::function<void(int n)> rocketsTriggered = [](int) {};

  // The booster bar: what is armed, and the boosters the board set off (a free one is not spent).
  std::function<ArmedBooster()> armedBooster = [] { return ArmedBooster{}; };
  std::function<void(engine::Vector3 at, bool free, const std::string& look)> bombUsed =
      [](engine::Vector3, bool, const std::string&) {};
  std::function<void(engine::Vector3 at, bool free)> rocketUsed = [](engine::Vector3, bool) {};
  std::function<void()> colourUsed = [] {};
  std::function<void()> rocketLineUsed = [] {};

  // The first removal ends the in-level tutorial.
  std::function<void()> tutorialEnded = [] {};
  // A removed piece's collectible flies to its goal (toAny: to the any-piece goal).
  std::function<void(BallManager* piece, PlayerType kind, bool toAny)> dooberFlies =
      [](BallManager*, PlayerType, bool) {};
  // A star flies from the board to the star counter.
  std::function<void(engine::Vector3 from)> starFlies = [](engine::Vector3) {};
  // A goal's icon flies from the board to its slot ("special", "honey", "fossil").
  std::function<void(const std::string& icon, engine::Vector3 from)> iconFlies =
      [](const std::string&, engine::Vector3) {};

  static void Register(BoardReports reports) { current_ = std::move(reports); }
  static const BoardReports& Current() { return current_; }

 private:
  static BoardReports current_;
};

inline BoardReports BoardReports::current_;
