#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// The offsets of a shake: kicks that swing roughly back and forth (randomness is how far, in
// degrees, each kick may turn away from the opposite of the last), settling back to zero.
// Deterministic for a seed. A strength with z = 0 shakes in the XY plane only.
class ShakeCurve {
 public:
  ShakeCurve(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, int seed);

  // Straight lines through zero, the kicks, and zero again.
  Vector3 At(float fraction) const;
  const std::vector<Vector3>& keys() const { return keys_; }

 private:
  std::vector<Vector3> keys_;
};

}  // namespace engine
