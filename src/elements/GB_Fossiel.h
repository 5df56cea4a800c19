#pragma once

#include "elements/GB_Element.h"
#include "elements/HitCooldowns.h"

// Fossil chicks (dull chicks): one layer off per hit or removal next to them, at most one per
// 0.3 s; the last layer breaks the fossil up at once, hurting no neighbour, and a fossil flies
// to the goal.
class GB_Fossiel : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr float kCooldown = 0.3f;

  // The fossil's layers: the layout tile's value 2 or 1 takes one or two off.
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One layer off the fossil; a crack also cracks the ice under it.
  virtual void BreakFossiel(BallManager* piece);
  // One fossil flies from the piece to the goal.
  void FossielFlyToGoal(BallManager* piece);

  // Fossils hit in the last 0.3 s (each fossil's damageDelay).
  HitCooldowns RecentlyDamgedBalls{kCooldown};

 protected:
  void Update() override;
};
