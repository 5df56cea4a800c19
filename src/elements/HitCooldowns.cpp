/*
 * Keeps pieces and their timers in two parallel vectors, where an index means the same hit in
 * both.
 */
#include "elements/HitCooldowns.h"

#include "board/BallManager.h"

bool HitCooldowns::Contains(const BallManager* piece) const {
  for (const auto& ref : pieces_) {
    if (ref.Get() == piece) return true;
  }
  return false;
}

void HitCooldowns::Add(BallManager* piece) {
  pieces_.push_back(piece);
  timers_.push_back(0);
}

void HitCooldowns::Age(float dt) {
  // Going backwards, an erase shifts only entries already visited.
  for (size_t i = pieces_.size(); i-- > 0;) {
    // With a 0.25 s cool-down and dt 0.1, the timer reads 0.1, 0.2, 0.3, and the fourth call
    // removes the entry. An emptied reference leaves at once.
    if (timers_[i] < seconds_ && pieces_[i]) {
      timers_[i] += dt;
    } else {
      pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i));
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}
