#pragma once

#include "elements/GB_Element.h"

// Pearls: pieces collected once they reach the bottom of their column (row 0, or above only
// static cells).
class GB_SIteam : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // Pearls come in only where no one-side block open upward stands below.
  bool MaySpawnAt(int x, int z) const override;
  // A collected pearl is removed this long after it vanished; the phase ends after kDoneDelay.
  static constexpr float kRemoveDelay = 0.6f;
  static constexpr double kDoneDelay = 0.75;

  bool RunPhase(int index, int version) override;

  // End-of-turn phase: collects every pearl at the bottom of its column; true when one was.
  virtual bool CollectAllReadyPearls();
  // Collects the piece when it is a pearl whose column is static below row emptyZ.
  bool ReachedPoint(BallManager* droppingBallMgr, int emptyZ);
};
