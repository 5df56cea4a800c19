#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// The engine's seeded uniform generator: xorshift128, seeded from an int by the classic
// 1812433253 multiplier initialisation. The exact sequence for a seed is part of the contract:
// seeded tests and replays rely on it, so do not change the algorithm or the order of draws
// inside these functions.
//
// The static functions use one global state (Reset() at app and test start); Generator is the
// same thing as a value for code that wants a sequence of its own.
class Random {
 public:
  static constexpr int kDefaultSeed = 0;

  class Generator {
   public:
    explicit Generator(int seed = kDefaultSeed) { InitState(seed); }
    void InitState(int seed);
    uint32_t NextUInt();
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A real number between min and max, both ends included.
    float Range(float min, float max);
    // A real number in [0, 1], both ends included.
    float Value();
    // A point inside or on the unit circle.
    Vector2 InsideUnitCircle();

   private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
  };

  static void InitState(int seed);
  static void Reset() { InitState(kDefaultSeed); }
  static int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
  static float Range(float min, float max) { return Global().Range(min, max); }
  static float Value() { return Global().Value(); }
  static Vector2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
  // The global state itself; copy it to save and restore a point in the sequence.
  static Generator& Global();
};

}  // namespace engine
