#pragma once

namespace engine {

// The device's vibration motor. Headless: pulses are counted (per App run) so tests can see them.
class Haptics {
 public:
  // One light impact.
  static void Pulse();
  static int PulseCount();
  static void Reset();
};

}  // namespace engine
