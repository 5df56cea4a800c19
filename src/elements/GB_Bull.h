#pragma once

#include <vector>

#include "elements/GB_Element.h"

class Bull;
struct PieceKind;

// The bull's timings, from its kind entry.
struct BullTimings {
  float collideSpeed = 0;      // the charge move
  float collideSpeed2 = 0;     // the turn during the charge
  float scaleUpSpeed = 0;      // the grow-and-turn wind-up
  float delayBeforeClash = 0;  // pause between the wind-up and the charge
  float ballsDamageDelay = 0;  // spacing of the hits between the bulls
  float finishDelay = 0;       // after the phase, before gravity is given back
  int vibrationValue = 0;      // vibrato of the angry-face shake

  static BullTimings Of(const PieceKind& kind);
};

// Bulls: pieces that cannot be linked. At the end of a turn the bulls of every row holding two
// or more charge at the middle of their span and vanish; the clash explodes on the middle cell
// and the pieces between the outermost bulls are hit from the outside in.
class GB_Bull : public GB_Element {
 public:
  // A bull never comes in on the row or column of another.
  bool MaySpawnAt(int x, int z) const override;
  explicit GB_Bull(GameBoardManager& board);
  // The kind entry's timings (editable per handler).
  BullTimings timings;
  // The phase is done this long after gravity is given back.
  static constexpr double kDoneAfterRelease = 0.2;

  void InitializeBall(BallManager* piece, bool isStart) override;
  bool RunPhase(int index, int version) override;

  // End-of-turn phase: true when any row battled.
  virtual bool BlastAllBulls();
  // The battle of one row's bulls (x ascending).
  void BullsBattle(const std::vector<BallManager*>& bullsList, int rowZIndex);
  // Hits the eight cells around the clash cell after delay.
  void BullsExplosion(ContainerGrid* targetCell, float delay);
  void DelayedBullBlastSfx(float delay);

  // Seconds from the battle's start to the removal of its bulls and to the clash.
  float ChargeTime() const { return timings.delayBeforeClash + timings.collideSpeed + timings.scaleUpSpeed; }

  // The bull component of a piece, made on first use.
  static Bull* BullOf(BallManager* piece);
};
