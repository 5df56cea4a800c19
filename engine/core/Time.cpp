/*
 * Keeps the frame clock as one process-wide set of whole-nanosecond counters. BeginFrame moves the
 * scaled and unscaled times on by one frame, and the accessors read what it left until the next
 * call. Reset restores the defaults before a new run.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
  int64_t timeNs = 0, unscaledNs = 0, deltaNs = 0, unscaledDeltaNs = 0;
  int64_t fixedDeltaNs = 20'000'000;
  double scale = 1.0;
  int frame = 0;
  int fps = 60;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

float Time::fixedDeltaTime() { return static_cast<float>(S().fixedDeltaNs * 1e-9); }
void Time::SetFixedDeltaTime(float seconds) {
  // 0.02f is a little under 0.02, and rounding brings it back to 20'000'000; zero or negative
  // input becomes 1 ms.
  S().fixedDeltaNs = std::max<int64_t>(1'000'000, std::llround(seconds * 1e9));
}
float Time::timeScale() { return static_cast<float>(S().scale); }
void Time::SetTimeScale(float scale) { S().scale = std::max(0.f, scale); }
int Time::frameCount() { return S().frame; }
int Time::targetFrameRate() { return S().fps; }
void Time::SetTargetFrameRate(int fps) { S().fps = fps > 0 ? fps : 60; }

int64_t Time::TimeNs() { return S().timeNs; }
int64_t Time::UnscaledTimeNs() { return S().unscaledNs; }
int64_t Time::DeltaNs() { return S().deltaNs; }
int64_t Time::UnscaledDeltaNs() { return S().unscaledDeltaNs; }
int64_t Time::FixedDeltaNs() { return S().fixedDeltaNs; }
// Rounding up makes 60 fps 16'666'667 ns, so 15 frames reach 0.25 s; rounded down they would stop
// 10 ns short.
int64_t Time::FramePeriodNs() { return (1'000'000'000LL + S().fps - 1) / S().fps; }

void Time::Reset(int fps) {
  S() = State{};
  SetTargetFrameRate(fps);
}

void Time::BeginFrame(int64_t unscaledDeltaNs) {
  State& s = S();
  ++s.frame;
  // A negative delta counts as zero, so time can't run backwards.
  s.unscaledDeltaNs = std::max<int64_t>(0, unscaledDeltaNs);
  // At the usual scale of 1 the rounding gives back any delta below 2^53 exactly, so the library
  // call is skipped.
  const bool exact = s.scale == 1.0 && s.unscaledDeltaNs < (int64_t{1} << 53);
  s.deltaNs = exact ? s.unscaledDeltaNs
                    : static_cast<int64_t>(std::llround(static_cast<double>(s.unscaledDeltaNs) * s.scale));
  s.unscaledNs += s.unscaledDeltaNs;
  s.timeNs += s.deltaNs;
}

}  // namespace engine
