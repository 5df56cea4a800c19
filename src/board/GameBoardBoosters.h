#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "board/PlayerColor.h"
#include "board/PlayerType.h"

class BallManager;
class GameBoardManager;
struct PhaseState;
class RocketItem;

// The board's boosters and area blasts: the bomb, the cross and line rockets, the pre-game
// colour clear, the shuffle, the colour clear of a closed loop, the row, column and star blasts,
// the piece replacement and the done-flag bookkeeping of power-ups in flight.
class GameBoardBoosters : public engine::Component {
 public:
  explicit GameBoardBoosters(GameBoardManager& board);
  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;

  // A triangle or diamond is closed, or a long link earns a flying boom.
  bool isDiamond = false;
  // Never set by the game; only cleared.
  bool isRocketStarItem = false;
  // A long link earns a rocket of pattern isRocketItemType (1 line, 2 cross).
  bool isRocketItem = false;
  int isRocketItemType = 2;
  // A loop closed with the square-item switch: a colour clear is made at release.
  bool isColorClearBoom = false;
  // A booster blast is pending.
  bool isManualTrigger = false;
  // Power-ups in flight, by kind, and whether the last one's landing is awaited (raised through
  // CountInFlight: the watch for landings is visited only while one of them is).
  int activeColorBooms = 0;
  int activeRockets = 0;
  int activeFlyingBooms = 0;
  bool colorboomWaitingForSwitch = false;
  bool rocketWaitingForSwitch = false;
  bool flyingboomWaitingForSwitch = false;

  // Seconds between the last power-up of a kind landing and its done flag going up.
  static constexpr float kDoneFlagDelay = 0.05f;

  // Clears every piece of the loop's colour (the first piece's, or the colour remembered for a
  // sheep) that is not already going; sheep are spared. Returns noballsDestroyed, false once a
  // piece was hit.
  bool ColorBoomTrigger(float timerBlast, bool noballsDestroyed, PlayerType ballType, PlayerColor CurBallColor);
  // A new piece of the kind in the old piece's cell and slot; the caller removes the old one.
  engine::GameObject* ReplaceBall(BallManager* ballMgr, PlayerType NewType);

  // Sets off a power-up piece whose in-flight counter the caller raised, after delay. A piece
  // without its power-up component goes like a plain piece, lowering its count (and, for the
  // fever rocket, raising doneFever), so that no turn waits on a cap for it.
  void TriggerPowerUp(BallManager* piece, float delay);
  // A power-up of the kind (a colour clear for any kind but rockets and flying booms) is on its
  // way: counted in flight, its done flag down until kDoneFlagDelay after the last one lands.
  void CountInFlight(PlayerType kind);
  // The piece has been set off already: its removal is a plain one.
  bool IsTriggered(const BallManager* piece) const;
  // Drops every power-up flag a link or a shape left (a finished gesture owns none).
  void ClearLinkPowerUps();

  // Looks (template names).
  std::string DynamitePref;
  std::string StarsRocketPref;

  // Bomb radii (cell pitch 1): the touched piece, the 3x3 block, the 5x5 block.
  static constexpr float kSmallRadius = 0.25f;
  static constexpr float kBigRadius = 2.0f;
  static constexpr float kDynamiteRadius = 3.0f;
  // Rocket hits travel this many units per second from posEffect.
  static constexpr float kRocketSpeed = 15.0f;
  // Random cells drawn by SwitchSquare and Dynamite before they give up.
  static constexpr int kMaxCellDraws = 1000;
  // Polls of 0.05 s a bomb waits for spreading water (10 s) before it goes off anyway.
  static constexpr int kMaxWaterPolls = 200;

  // Booster placements. With random the target is a random eligible piece, else firstBall.
  void AddBomb(bool random, bool smallBoom, bool Disco);
  void AddRocket(bool random);
  void AddRocketLine(bool random, int Side);
  void AddSquareBoom(bool random);
  void SwitchColor(bool hint);

  // Area blasts; each step's first part runs at once.
  engine::Coroutine BlastBomb(float delay, BallManager* boom, bool foreBig, bool Dynamite);
  engine::Coroutine BlastRocket(float delay, BallManager* atBall, int oneLine);
  engine::Coroutine BlastStarsRocket(float delay, BallManager* atBall);
  // The bomb radius for a blast.
  static float BombRadius(bool foreBig, bool dynamite);
  // Whether a piece is eligible for a random booster placement (colourOnly: colour clear).
  bool CanTakeBooster(const BallManager* piece, bool colourOnly) const;
  // The random placement target, or null when no piece qualifies.
  BallManager* RandomTarget(bool colourOnly) const;
  // Whether the shuffle repaints the piece.
  static bool CanBeShuffled(const BallManager* piece);

  engine::Coroutine ChangeColor(BallManager* oldBall, PlayerType type, BallManager* newBall, float delay);
  void DelayedCheckBoard();

  // Ready sweeps: every ready power-up of one kind goes off now. True when any was started.
  bool BlastAllReadyColorBoomItems();
  bool BlastAllReadyRocketItems();
  bool BlastAllReadyFlyingBoomItems();

  // Operations kept without callers in the game.
  void SwitchSameColor();
  void SwitchSquare();
  void Dynamite();
  void AddStarsRocker(float timerBlast);
  static bool IsBallType(const BallManager* piece);

 protected:
  void Update() override;

 private:
  void RaiseWhenLanded(bool PhaseState::*done, bool& waiting, int& active);
  void CountInFlight(bool PhaseState::*done, bool& waiting, int& active);
  engine::Routine BlastBombRoutine(float delay, engine::Ref<BallManager> boom, bool foreBig, bool dynamite);
  engine::Routine BlastRocketRoutine(float delay, int x, int z, int oneLine);
  engine::Routine BlastStarsRoutine(float delay, int x, int z);
  engine::Routine ChangeColorRoutine(engine::Ref<BallManager> oldBall, PlayerType type,
                                     engine::Ref<BallManager> newBall, float delay);
  // Holds touches and gravity and puts a new rocket on the target; the new rocket or null.
  RocketItem* PlaceRocket(BallManager* target, int pattern);
  // The common part of the rocket boosters; the target, or null when there is none.
  BallManager* StartRocketBooster(bool random, int pattern);
  // One end-of-turn pass of a non-played turn after delay, when a booster blast is pending.
  void FinishManualTrigger(float delay);
  bool SweepReady(PlayerType kind, bool PhaseState::*done, bool& waiting, int& active);
  // A random kind of the level, redrawn (boundedly) while it is one of the refused kinds.
  PlayerType DrawKind(std::initializer_list<PlayerType> refused);
  // Temporary piece of kind for a colour change (its object deactivated when hidden).
  BallManager* TemporaryPiece(PlayerType kind, bool hidden);
  // Water still spreads over the board (a bomb waits for it).
  bool WaterSpreading() const;
  std::vector<engine::Ref<BallManager>> triggered_;
};
