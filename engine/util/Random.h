#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// The engine's seeded uniform generator: xorshift128, seeded from an int by the classic
// 1812433253 multiplier initialisation. The exact sequence for a seed is part of the contract:
// seeded tests and replays rely on it, so do not change the algorithm or the order of draws
// inside these functions.
//
// The static functions use one global state (Reset() at app and test start); Generator is the
// same thing as a value for code that wants a sequence of its own. Tests can script the static
// draws one by one (Script); the generator is not advanced by a scripted draw.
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
    // A whole number above `smaller` up to `larger` included, the larger bound given first
    // (Range(larger, smaller) would always give the larger one); `larger` when the range is empty.
    int RangeFromLarger(int larger, int smaller);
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
  // Seeds the default sequence and drops what is left of a script.
  static void Reset();
  static int Range(int minInclusive, int maxExclusive) {
    return scripted_ ? ScriptedRange(minInclusive, maxExclusive) : Global().Range(minInclusive, maxExclusive);
  }
  static float Range(float min, float max) { return scripted_ ? ScriptedRange(min, max) : Global().Range(min, max); }
  static int RangeFromLarger(int larger, int smaller) {
    return scripted_ ? ScriptedRangeFromLarger(larger, smaller) : Global().RangeFromLarger(larger, smaller);
  }
  static float Value() { return scripted_ ? ScriptedRange(0.f, 1.f) : Global().Value(); }
  // The next draws of Range and Value return these results, one per draw and in order (a whole
  // number draw takes the value as a whole number); then the generator goes on. A result outside
  // the draw's range is clamped into it, with a warning naming the draw.
  static void Script(const std::vector<double>& results);
  static size_t ScriptedLeft();
  static Vector2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
  // The global state itself; copy it to save and restore a point in the sequence.
  static Generator& Global();

 private:
  static int ScriptedRange(int minInclusive, int maxExclusive);
  static int ScriptedRangeFromLarger(int larger, int smaller);
  static float ScriptedRange(float min, float max);
  static inline bool scripted_ = false;  // a script has results left
};

}  // namespace engine
