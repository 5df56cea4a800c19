#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "board/BallManager.h"
#include "board/PlayerColor.h"
#include "board/PlayerType.h"

class BallManager;
class ContainerGrid;
class GameBoardManager;
class GameBoardBoosters;
class GameBoardEffects;
class GameBoardLayers;

// The link being drawn and the one being resolved.
struct LinkState {
  // The pieces of the link, in the order they were joined.
  std::vector<engine::Ref<BallManager>> TouchedBallMgrsList;
  int selectedBalls = 0;
  engine::Ref<BallManager> firstBall;
  PlayerColor firstBallColor = PlayerColor::Original;
  // The last piece the released link hit: its power-up lands there.
  engine::Ref<BallManager> lastBall;
  // The released link's pieces are being cleared.
  bool linkDestruction = false;
  // A link was released; it is resolved on the next frame.
  bool FinalizeBlast = false;
  bool isSquareSelected = false;
  // A tutorial level asks for a loop (forceSquare) or a diamond (forceThree) before any other link.
  bool tutorial = false;
  bool forceSquare = false;
  bool forceThree = false;
};

// Link resolution and the board's removal services: the release of a link (the move, the
// staggered hits, the loop clear, the power-up a long link leaves, the sheep walk) and the one
// hit, delayed removal and immediate removal that boosters, power-ups and elements use too.
// A component on the board's object, reached through GameBoardManager.
class GameBoardBlast : public engine::Component {
 public:
  explicit GameBoardBlast(GameBoardManager& board);
  // The board it resolves links on, given once when the board makes its components.

  const LinkState& Link() const { return link_; }

  // --- the link being drawn ---
  // A new gesture: no piece linked and no loop closed yet.
  void BeginGesture();
  // The piece a gesture starts on (the link's first piece, or where an armed booster goes).
  void SetFirstBall(BallManager* piece) { link_.firstBall = piece; }
  // The first piece of a new link (counted in linkSerial).
  void StartLink(BallManager* piece);
  // One more piece at the end of the link.
  void ExtendLink(BallManager* piece);
  // Drops the entries after the first cut ones (a step back along the link).
  void CutLink(size_t cut);
  // Drops the entries whose pieces are gone; only the first such one when firstOnly.
  void DropGone(bool firstOnly);
  void SetLoopClosed(bool closed) { link_.isSquareSelected = closed; }
  // The colour a closed loop of sheep takes; handed over once.
  void KeepLoopColor(PlayerColor color) { link_.firstBallColor = color; }
  PlayerColor TakeLoopColor();
  // The piece a released link's power-up lands on.
  void SetLastBall(BallManager* piece) { link_.lastBall = piece; }
  // A tutorial level asks for a loop or a diamond before any other link.
  void StartTutorial() { link_.tutorial = true; }
  void AskForSquare() { link_.forceSquare = true; }
  void AskForThree() { link_.forceThree = true; }
  void EndTutorial() { link_.tutorial = link_.forceSquare = link_.forceThree = false; }
  // The released link's pieces are being cleared (columns wait longer meanwhile).
  void SetClearing(bool clearing) { link_.linkDestruction = clearing; }
  // A new board: no link and no release waiting.
  void ForgetLink() { link_.TouchedBallMgrsList.clear(); }
  void CancelRelease() { link_.FinalizeBlast = false; }
  // The short-link ending: nothing is spent and the link is dropped.
  void DropLink();

  // Stagger between the hits of consecutive link entries.
  static constexpr float kHitStagger = 0.075f;
  // Hop of each linked piece at release: distance up the board, time, stagger.
  static constexpr float kHopDistance = 0.1f;
  static constexpr float kHopTime = 0.15f;
  static constexpr float kHopStagger = 0.1f;

  // The release of the link; its first step runs at once.
  engine::Coroutine PerformBlast();
  // Resolves the released link (the board calls it on the frame after FinalizeBlast is set).
  void FinalizeBlastSequence();

  void DoPerfectValues(bool loop);
  void RecalculateHPBallsInLinks(bool loop);
  void RecalculatePairsPreview();

  engine::Coroutine DamageBall(BallManager* piece, float delay, bool forceKill, int dmgValue);
  engine::Coroutine DestroyBallMgrAfterDelay(BallManager* piece, float delay);
  void DestroyBallNow(BallManager* piece);
  // The piece leaves the board without a removal (no goal, layer or neighbour reaction; a paint
  // ball eats it): its slot is someone else's now, so a later hit or removal of it is refused
  // until its owner destroys the object.
  void TakeOffBoard(BallManager* piece);
  void BlastEffect(int x, int z, PlayerType kind);
  engine::Coroutine DelayedHpBallHit(BallManager* piece, float delay);
  engine::Coroutine DelayedPairsHit(BallManager* piece, float delay);
  engine::Coroutine DelayedBugsHit(BallManager* piece, float delay);

  // Counts links released with three or more pieces (a new one per gesture that starts a link).
  int LinkSerial() const { return linkSerial_; }

 private:
  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;
  LinkState link_;
  int linkSerial_ = 0;
  struct Resolution;

  engine::Routine PerformBlastRoutine();
  engine::Routine ElementHitRoutine(engine::Ref<BallManager> piece, PlayerType kind, float delay, bool forceKill,
                                    int dmgValue);
  engine::Routine DestroyAfterRoutine(engine::Ref<BallManager> piece, float delay);
  engine::Routine SurvivedHitRoutine(engine::Ref<BallManager> piece, PlayerType kind, float delay);
  // True when a tutorial asks for a shape the link does not make.
  bool TutorialRefuses() const;
  // Every entry still neighbours the one before it.
  bool LinkHoldsTogether() const;
  void SheepWalk(const std::shared_ptr<Resolution>& state);
  void PlaceLinkPowerUp(BallManager* piece);
  void CountRemoval(const BallManager* piece);
  // Removed this frame, or taken off the board.
  bool Leaving(const BallManager* piece) const;
  // Waits delay seconds; without a delay, until the end of this frame (after the caller's frame
  // work, so a link's first removal comes once its resolution has finished).
  static engine::Routine WaitDelay(float delay);

  GameBoardBoosters* Boosters() const;
  GameBoardLayers* Layers() const;
  GameBoardEffects* Effects() const;

  // Pieces removed whose objects go at the end of the frame: a second removal is refused.
  std::vector<engine::Ref<BallManager>> removing_;
};
