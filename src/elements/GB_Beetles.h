#pragma once

#include "elements/GB_Element.h"

// Dolls: hit points, they blast when ready and move after a played turn.
class GB_Beetles : public GB_Element {
 public:
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece) override;

  // Sets up a new doll.
  void InitializeBall(BallManager* piece);
  // One hit on the doll.
  virtual void DamageBeetle(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllReadyBugs();
  // End-of-turn phase after a played turn.
  virtual bool MoveAllBugs();
};
