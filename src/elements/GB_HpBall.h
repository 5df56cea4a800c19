#pragma once

#include "elements/GB_Element.h"

// Paint balls: linkable pieces with hit points that survive hits until the last, and attack
// after a played turn.
class GB_HpBall : public GB_Element {
 public:
  // Daily quest of a paint ball worn down to nothing.
  static constexpr int kEmptiedQuest = 22;

  void InitializeBall(BallManager* piece, bool isStart) override;
  // Loses the hit's points (all of them when forced); survives while any are left.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  // The older sequence's attack, or the newer one's.
  bool RunPhase(int index, int version) override;

  // Colour and hit points from the layout tile.
  void InitializeHpBall(BallManager* piece);
  // Feedback of a hit the paint ball survived.
  virtual void HpBallDamaged(BallManager* piece);
  // End-of-turn phase (newer sequence).
  virtual bool AllHpBallsAttackV2();
  // End-of-turn phase (older sequence).
  virtual bool AllHpBallsAttack();
};
