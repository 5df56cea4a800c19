#pragma once

#include <string>

// Facts about the device that the game shows or reports.
class DeviceUtils {
 public:
  // The device's country code: the locale's country on Android ("US"), the empty text on iOS,
  // "us" when it cannot be read or outside a device build.
  static std::string GetLocale();
  // Set by the platform layer on Android (empty: unknown).
  static inline std::string androidCountry;
};
