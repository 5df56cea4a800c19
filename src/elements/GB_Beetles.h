#pragma once

#include "elements/GB_Element.h"

// Dolls: linkable pieces with hit points that blast when ready and move after a played turn.
class GB_Beetles : public GB_Element {
 public:
  static constexpr int kBlastPhase = 0;
  static constexpr int kMovePhase = 1;

  void InitializeBall(BallManager* piece, bool isStart) override;
  // A doll survives the hit (its element counts it); the link's power-up landing on it removes it.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  bool RunPhase(int index, int version) override;

  // Sets up a new doll.
  void InitializeBall(BallManager* piece);
  // One hit on the doll.
  virtual void DamageBeetle(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllReadyBugs();
  // End-of-turn phase after a played turn.
  virtual bool MoveAllBugs();
};
