#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Times are kept in whole nanoseconds so that waits on a virtual clock land
// on exact frames (15 frames at 60 per second reach 0.25 s).
class Time {
 public:
  static float deltaTime() { return static_cast<float>(DeltaNs() * 1e-9); }
  static float unscaledDeltaTime() { return static_cast<float>(UnscaledDeltaNs() * 1e-9); }
  static float time() { return static_cast<float>(TimeNs() * 1e-9); }
  static float unscaledTime() { return static_cast<float>(UnscaledTimeNs() * 1e-9); }
  static double timeAsDouble() { return TimeNs() * 1e-9; }
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static int64_t TimeNs();
  static int64_t UnscaledTimeNs();
  static int64_t DeltaNs();
  static int64_t UnscaledDeltaNs();
  static int64_t FixedDeltaNs();
  // The nominal length of one frame at the target rate, rounded up to a whole nanosecond.
  static int64_t FramePeriodNs();

  // Driven by the App.
  static void Reset(int fps = 60);
  static void BeginFrame(int64_t unscaledDeltaNs);
};

}  // namespace engine
