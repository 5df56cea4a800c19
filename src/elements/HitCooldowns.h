#pragma once

#include <vector>

#include "engine/core/Ref.h"

class BallManager;

// Pieces hit recently, each with the seconds since its hit: a piece in the list takes no
// further hit until its time reaches the cool-down. The owner ages the list every frame
// while it holds a piece.
class HitCooldowns {
 public:
  explicit HitCooldowns(float seconds) : seconds_(seconds) {}

  bool Contains(const BallManager* piece) const;
  void Add(BallManager* piece);
  // Walks the list from its last entry to its first: an entry below the cool-down gets dt
  // added, one at or past it leaves the list.
  void Age(float dt);
  size_t size() const { return pieces_.size(); }

 private:
  float seconds_;
  std::vector<engine::Ref<BallManager>> pieces_;
  std::vector<float> timers_;
};
