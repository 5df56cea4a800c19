#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BallManager;
class ContainerGrid;
class GameBoardManager;

// The board's work of every frame (touch safety, pending resolution, input, gravity, the link
// pulse) and its gravity: pieces fall straight down their column into empty cells and each
// column is refilled from above. Version 2 waits per column, version 1 rearranges the whole
// board on every frame it may. A component on the board's object, reached through
// GameBoardManager.
class GameBoardGravity : public engine::Component {
 public:
  explicit GameBoardGravity(GameBoardManager& board);
  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;

  // Longest a touch hold may last before it is given back.
  static constexpr float kTouchSafety = 5.f;
  // Time a column (version 2) or the board (version 1) counts as settling after a refill.
  static constexpr double kSettle = 0.31;
  static constexpr float kColumnWait = 0.3f;
  static constexpr float kColumnWaitPerLinkedPiece = 0.035f;
  static constexpr float kMoveTime = 0.3f;

  // Moves a piece to an empty cell; an occupied target leaves everything as it was.
  void ChangeBallCell(BallManager* piece, ContainerGrid* target);
  // Every column idle (always true in version 1).
  bool IsBoardArranged() const;
  // Version 1: one pass over the whole board; true when anything moved or spawned.
  bool ArrangeBoard();
  // Version 2: starts the wait of every column that has holes to fill.
  void CheckForColumnsToArrange();
  engine::Routine ArrangeCoulmnAfterDelay(int x);
  void ArrangCoulmn(int x);
  // The link pulse of this frame: linked pieces pulse, the others stop.
  void UpdateLinkPulse();
  // A piece given a looping pulse (animTween) by other rules, a lit gem: it stops with the
  // others once it is not linked.
  void WatchPulse(BallManager* piece);

  // Times the 5 s safety gave touches back (a turn that forgot to).
  int safetyReleases = 0;

 protected:
  void Update() override;

 private:
  // The column rule; true when anything moved or spawned. Tubes squash in version 1 only.
  bool RunColumn(int x, bool squashTubes);
  void Landed(BallManager* piece, int z);

  // What the last column scan saw. Its answer depends only on the board's cells (written, or
  // their pieces destroyed; a piece's fall flags are set when it is made, before it is written
  // into a cell) and the columns' counts, so a frame where none of them changed would find
  // nothing new.
  struct ScanInputs {
    uint64_t cellWrites = 0;
    uint64_t destroyed = 0;
    int width = -1;
    int height = -1;
    bool operator==(const ScanInputs&) const = default;
  };
  ScanInputs scanned_;
  std::vector<int> scannedEmptyCells_;
  // Every piece that may have a pulse playing: only the link pulse and WatchPulse's callers give
  // pieces one, so the board needs going through only when one of these plays outside the link.
  // An entry leaves once its pulse is gone for good (killed, or the handle dropped).
  std::vector<engine::Ref<BallManager>> pulsing_;
};
