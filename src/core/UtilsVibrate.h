#pragma once

#include "core/HapticTypes.h"

// The game's one haptic pulse, switched by the "VIBRATIONS_ON" setting.
class UtilsVibrate {
 public:
  // One light pulse when "VIBRATIONS_ON" is 1 (missing reads 0); the kind is accepted and ignored.
  static void Vibrate(HapticTypes kind);
};
