/*
 * Draws repeatable pseudo-random numbers from four 32-bit words of state, with a queue of scripted
 * results that can stand in for the global generator. The ranged draws are built on NextUInt, so
 * the number and order of calls decide what later draws give. The queue and scripted_ must change
 * together: Script and Reset set both, and NextScripted clears the flag as it takes the last
 * result.
 */
#include "engine/util/Random.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Random::Generator::InitState(int seed) {
  constexpr uint32_t kMultiplier = 1812433253u;
  x_ = static_cast<uint32_t>(seed);
  // A zero x_ gives y_ = 1, so the four words are never all zero, a state xorshift cannot leave.
  y_ = kMultiplier * x_ + 1;
  z_ = kMultiplier * y_ + 1;
  w_ = kMultiplier * z_ + 1;
}

uint32_t Random::Generator::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

int Random::Generator::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without a draw, so the sequence stays where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The 64-bit step keeps a wide range from overflowing: from -2147483648 to 2147483647 the span
  // is 4294967295, which still fits uint32_t.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

int Random::Generator::RangeFromLarger(int larger, int smaller) {
  if (larger <= smaller) return larger;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(larger) - smaller);
  // Counts down from `larger`: for (5, 2) the span is 3 and the result is 5, 4 or 3.
  return static_cast<int>(larger - static_cast<int64_t>(NextUInt() % span));
}

float Random::Generator::Range(float min, float max) {
  float t = Value();
  // Written so that t = 0 and t = 1 give exactly min and max; the clamp absorbs rounding.
  float value = t * max + (1.f - t) * min;
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Generator::Value() {
  constexpr uint32_t kMantissa = 0x7fffff;
  // Dividing the low 23 bits by their largest value is what makes exactly 1 reachable.
  return static_cast<float>(NextUInt() & kMantissa) / static_cast<float>(kMantissa);
}

// Points in the corners of the square are thrown away, so a call uses two draws per try and the
// total depends on the state.
Vector2 Random::Generator::InsideUnitCircle() {
  for (;;) {
    // One draw at a time: argument order differs between compilers, a seed must not.
    const float y = Range(-1.f, 1.f);
    const float x = Range(-1.f, 1.f);
    Vector2 p(x, y);
    if (p.SqrMagnitude() <= 1.f) return p;
  }
}

void Random::InitState(int seed) { Global().InitState(seed); }

namespace {
std::deque<double>& ScriptedResults() {
  static std::deque<double> results;
  return results;
}

// The next scripted result, clamped into [low, high].
double NextScripted(double low, double high, bool& scripted) {
  // The queue must not be empty here; callers test scripted_ first.
  std::deque<double>& results = ScriptedResults();
  double result = results.front();
  results.pop_front();
  scripted = !results.empty();
  if (result < low || result > high) {
    Log::Warning("Random: scripted result " + std::to_string(result) + " lies outside [" + std::to_string(low) +
                 ", " + std::to_string(high) + "]; clamped");
    result = std::clamp(result, low, high);
  }
  return result;
}
}  // namespace

void Random::Reset() {
  InitState(kDefaultSeed);
  ScriptedResults().clear();
  scripted_ = false;
}

void Random::Script(const std::vector<double>& results) {
  ScriptedResults().insert(ScriptedResults().end(), results.begin(), results.end());
  scripted_ = !ScriptedResults().empty();
}

size_t Random::ScriptedLeft() { return ScriptedResults().size(); }

int Random::ScriptedRange(int minInclusive, int maxExclusive) {
  // For Range(0, 5) the highest result is 4, so a scripted 7 becomes 4. An empty range also uses
  // up a scripted result and gives minInclusive.
  int high = std::max(minInclusive, maxExclusive - 1);
  return static_cast<int>(NextScripted(minInclusive, high, scripted_));
}

int Random::ScriptedRangeFromLarger(int larger, int smaller) {
  return static_cast<int>(NextScripted(std::min(smaller + 1, larger), larger, scripted_));
}

float Random::ScriptedRange(float min, float max) {
  return static_cast<float>(NextScripted(std::min(min, max), std::max(min, max), scripted_));
}

Random::Generator& Random::Global() {
  static Generator global;
  return global;
}

}  // namespace engine
