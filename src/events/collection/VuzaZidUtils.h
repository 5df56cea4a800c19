#pragma once

// The vuza zid's progress and coffees as the level scene changes them. (The tiers themselves come
// with the event: until then no tier threshold has been reached, the last reached is 0.)
class VuzaZidUtils {
 public:
  static constexpr const char* kProgress = "FARM_DAYS_PROGRESS";
  static constexpr const char* kIndicatorAnimationPlayed = "FARM_DAYS_INDICATOR_ANIMATION_PLAYED";
  static constexpr const char* kCoffees = "FARM_DAYS_COFFEES";
  static constexpr const char* kFixedProgress = "FARM_DAYS_FIXED_PROGRESS";
  static constexpr int kMaxCoffees = 3;

  // One more won level; the menu's indicator animates it.
  static void IncreaseProgress();
  // Nothing when the progress stands on the last reached tier; else one coffee less, and with
  // the last coffee lost the progress falls back to that tier and the coffees refill.
  static void DecreaseCoffees();
  static int GetProgress();
  static int GetFixedProgress();
  static int GetCoffees();
};
