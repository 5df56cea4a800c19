/*
 * Turns linear progress into eased progress with powers two to five: In curves start slowly, Out
 * curves end slowly, and InOut curves join one of each at t = 0.5. The input is not clamped, so
 * callers keep t within range.
 */
#pragma once

// The polynomial easing curves, t from 0 to 1.
class UtilsEasing {
 public:
  static float EaseInQuad(float t) { return t * t; }
  static float EaseOutQuad(float t) { return t * (2 - t); }
  static float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
  static float EaseInCubic(float t) { return t * t * t; }
  static float EaseOutCubic(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }
  static float EaseInOutCubic(float t) {
    // At 0.5 the second branch gives -0.5 * -1 * -1 + 1 = 0.5, just where 4 * t * t * t arrives,
    // so the halves meet.
    return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
  }
  static float EaseInQuart(float t) { return t * t * t * t; }
  static float EaseOutQuart(float t) { return 1 - Pow4(t - 1); }
  static float EaseInOutQuart(float t) { return t < 0.5f ? 8 * Pow4(t) : 1 - 8 * Pow4(t - 1); }
  static float EaseInQuint(float t) { return t * Pow4(t); }
  // The odd power keeps the minus sign of t - 1, so it is added here, while the quartic is
  // subtracted.
  static float EaseOutQuint(float t) { return 1 + (t - 1) * Pow4(t - 1); }
  static float EaseInOutQuint(float t) { return t < 0.5f ? 16 * t * Pow4(t) : 1 + 16 * (t - 1) * Pow4(t - 1); }

 private:
  static float Pow4(float x) { return x * x * x * x; }
};
