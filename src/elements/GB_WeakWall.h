#pragma once

#include "elements/GB_Element.h"
#include "elements/HitCooldowns.h"

// Tubes: glass obstacles of three hit points, at most one hit per 0.25 s, removed 0.1 s after the
// last.
class GB_WeakWall : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr float kCooldown = 0.25f;
  static constexpr float kRemoveDelay = 0.1f;

  // The tube's hit points and looks come with the piece.
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One hit on the tube.
  virtual void DamegeWall(BallManager* piece);

  // Tubes hit in the last 0.25 s.
  HitCooldowns RecentlyDamgedBalls{kCooldown};

 protected:
  void Update() override;
};
