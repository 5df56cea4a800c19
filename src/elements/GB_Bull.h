#pragma once

#include <vector>

#include "elements/ElementTimings.h"
#include "elements/GB_Element.h"

class Bull;

// Bulls: pieces that cannot be linked. At the end of a turn the bulls of every row holding two
// or more charge at the middle of their span and vanish; the clash explodes on the middle cell
// and the pieces between the outermost bulls are hit from the outside in.
class GB_Bull : public GB_Element {
 public:
  // A bull never comes in on the row or column of another.
  bool MaySpawnAt(int x, int z) const override;
  // Our bull template's timings (editable per handler).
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
