#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "board/BallManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

class GameBoardManager;
namespace engine {
class App;
}

// What one autoplayed level came to.
struct AutoplayReport {
  int level = 0;
  // "won", "lost", "stuck" (no link left), "timeout" (the frame limit came first) or "refused"
  // (the level's definition could not be played).
  std::string result;
  int movesUsed = 0;
  int64_t frames = 0;
  double virtualSeconds = 0;
  double wallMs = 0;
  // One line: {"level":1,"result":"won","moves_used":12,"frames":...,"virtual_seconds":...,"wall_ms":...}
  std::string ToJson() const;
};

// A simple player for headless runs, tests and benchmarks: whenever the board waits for a
// move it draws the best link it can find (a loop when there is one, else the longest link)
// through the real input, one touch event per frame, until the level is won or lost.
class AutoplayBot : public engine::Component {
 public:
  // Expansions the link search may make per move; enough for every real board.
  static constexpr int kSearchBudget = 40000;

  // A link as the finger draws it: the cells in order; a loop ends on the cell it closes on.
  struct Plan {
    std::vector<GridPos> cells;
    bool loop = false;
  };
  // What the link search reads of one cell, the inputs of the board's link rule
  // (GameBoardManager::CanBeLinked) included: boards with equal states have equal plans. A rule
  // that comes to read more of a piece needs it here too.
  struct CellState {
    const BallManager* piece = nullptr;
    int x = 0, z = 0;  // the piece's own grid place
    PlayerType kind = PlayerType::Unknown;
    PlayerColor color = PlayerColor::Original;
    PlayerColor jokerColor = PlayerColor::Original;
    bool linkable = false;
    bool stopStart = false;
    bool covered = false;  // under a cloud
    bool operator==(const CellState&) const = default;
  };
  // The board as one decision sees it, by cell (x * height + z).
  struct BoardState {
    int width = 0, height = 0;  // of the piece grid
    int gridX = 0, gridZ = 0;   // the board's size
    std::vector<CellState> cells;
    bool operator==(const BoardState&) const = default;
  };
  static void ReadBoard(const GameBoardManager& board, BoardState& out);
  // The loop with most entries if any, else the longest link of three or more; empty cells
  // when the board has no link to play.
  static Plan FindBestLink(const GameBoardManager& board, int budget = kSearchBudget);
  static Plan FindBestLink(const GameBoardManager& board, const BoardState& state, int budget = kSearchBudget);
  // The move a showing tutorial traces, when its pieces can be linked; empty otherwise.
  static Plan TutorialLink(const GameBoardManager& board);
  // The board is waiting for the player: no turn in progress, nothing held and no continue's
  // bomb or rocket on its way.
  static bool BoardIdle(const GameBoardManager& board);
  // Opens the level scene (the scenes registered first) on the level in the running app and lets
  // the bot play it through the real frame loop, as fast as the clock can be advanced, until it
  // is decided or maxFrames pass.
  static AutoplayReport Play(engine::App& app, int level, int64_t maxFrames = kMaxFrames);
  // An hour of play at 60 frames a second.
  static constexpr int64_t kMaxFrames = 60 * 3600;
  // How long a board without a link is given for the idle hint's free reshuffle.
  static constexpr double kReshuffleWait = 8.0;

  // Coin continues the bot takes in one level at most (each costs more than the last).
  static constexpr int kMaxContinues = 3;
  int continues() const { return continues_; }

  // "won", "lost" or "stuck" once the bot is done; empty while it plays.
  const std::string& result() const { return result_; }
  bool finished() const { return !result_.empty(); }
  int links() const { return links_; }

 protected:
  void Update() override;

 private:
  struct Event {
    engine::TouchPhase phase;
    GridPos cell;
  };
  void Queue(const Plan& plan);
  engine::Vector2 ScreenOf(GridPos cell) const;

  engine::Ref<GameBoardManager> board_;
  std::deque<Event> events_;
  std::string result_;
  int links_ = 0;
  int continues_ = 0;
  // Out of moves: a coin continue when it has the coins; false when the level is lost.
  bool TakeContinue();
  double noLinkSince_ = -1;
  // The board of the last search that found no link. While it reads the same, there is still
  // none and the search is not run again (the wait for the idle hint's reshuffle); any change of a
  // piece, its kind, colour, flags or cloud ends it.
  std::optional<BoardState> noLinkBoard_;
  BoardState seen_;
};
