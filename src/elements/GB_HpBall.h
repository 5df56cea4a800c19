#pragma once

#include "elements/GB_Element.h"

// Paint balls: hit points, damage feedback and their attack after a turn.
class GB_HpBall : public GB_Element {
 public:
  void InitializeBall(BallManager* piece, bool isStart) override;

  // Colour and hit points from the layout tile.
  void InitializeHpBall(BallManager* piece);
  // Feedback of a hit the paint ball survived.
  virtual void HpBallDamaged(BallManager* piece);
  // End-of-turn phase (newer sequence).
  virtual bool AllHpBallsAttackV2();
  // End-of-turn phase (older sequence).
  virtual bool AllHpBallsAttack();
};
