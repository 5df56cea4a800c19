#pragma once

#include "elements/GB_Element.h"

// Sponges: pieces lit by hits that blast at the end of the turn; no new one spawns while any is lit.
class GB_Gems : public GB_Element {
 public:
  // Lit sponges; no new sponge spawns while above 0.
  int currentIgnitedGems = 0;

  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  bool RunPhase(int index, int version) override;

  // Layout tile values while the board is being built, else random.
  void InitializeGem(BallManager* piece, bool fromLayout);
  // Lights the sponge.
  virtual void IgniteGem(BallManager* piece);
  // End-of-turn phase.
  virtual bool BlastAllReadyGems();
};
