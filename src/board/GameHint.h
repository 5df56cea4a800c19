#pragma once

#include <cstdint>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/present/tween/Tween.h"

class BallManager;
class GameBoardManager;

// The level's idle watcher: counts the seconds since the player last touched the board or a
// piece was removed; after a few it reshuffles a board with no link of three for free, after a
// few more it makes a possible move pulse (a 2 x 2 square when the square hint is on, else the
// longest chain it finds) until the next touch.
class GameHint : public SingletonMB<GameHint> {
 public:
  static constexpr const char* kHintsOn = "HINTS_ON";
  static constexpr int kBoxHintLimit = 4;
  static constexpr int kChainHintTick = 6;
  static constexpr int kBoardCheckTick = 3;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseTime = 0.5f;
  static constexpr float kSettleTime = 0.2f;

  int counter = 0;  // moved by UpdateSec and ResetCounter
  int valueHint = 5;
  bool didShowHint = false;
  bool stopHint = false;
  engine::Ref<GameBoardManager> gameBoard;
  std::vector<engine::TweenHandle> animations;
  std::vector<int> connectionNumber;
  int currentBall = 0;
  std::vector<engine::Ref<BallManager>> inLoop;
  std::vector<engine::Ref<BallManager>> currentJokerLoop;
  std::vector<engine::Ref<BallManager>> currentSheepLoop;
  // Free reshuffles made for boards without a link of three.
  int reshuffles = 0;
  // Searches of the board for a link (a resting board is searched once, not every frame).
  int searches = 0;

  void UpdateSec() { SetCounter(counter + 1); }
  void UpdateHint();
  bool ShowBoxHint();
  void ShowHint(bool noAnim);
  void LookForBall(BallManager* ballMgr, bool animate);
  BallManager* GotNeighbor(const BallManager* ballMgr);
  void ClearInLoopList();
  // The board's writers of the counter: a touch, a removed piece.
  static void ResetCounter();

 protected:
  void Start() override;
  void Update() override;

 private:
  // The Update acts on the counter alone: it is visited only from a change of the counter
  // until it finds nothing to do.
  void SetCounter(int value);
  // The idle check: a search for a link of three, made again only when what it reads changed.
  void CheckBoard();
  // Everything the search reads or writes of the board, cell by cell; two equal pictures mean a
  // search would find, and change, the same.
  void TakePicture(std::vector<uintptr_t>& out) const;
  // Every piece sits in the cell its grid position names: the neighbours of a piece are then
  // the cells around it, in the full scan's order.
  bool PiecesInTheirCells() const;
  bool MayStartHint(const BallManager* piece) const;
  bool OnCloud(const BallManager* piece) const;
  bool InLoop(const BallManager* piece) const;
  void Pulse(BallManager* piece);
  void StopPulses();

  // The board as the last search that changed nothing left it, having found a link: while the
  // board looks the same, the search would find it again.
  std::vector<uintptr_t> restingPicture;
  std::vector<uintptr_t> picture;  // scratch for the frame's picture
  uint64_t restingChanges = 0;     // the board's change count when restingPicture was last confirmed
  bool piecesInCells = false;      // for the search under way
};
