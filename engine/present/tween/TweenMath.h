#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a tween needs of a value type: interpolation that lands exactly on the end at t = 1,
// the shift of an incremental loop, and a distance for speed-based timing.
struct TweenMath {
  template <class T>
  static T Lerp(const T& a, const T& b, float t) {
    if (t == 1) return b;
    return a + (b - a) * t;
  }
  static Color Lerp(const Color& a, const Color& b, float t) { return t == 1 ? b : Color::Lerp(a, b, t); }
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return t == 1 ? b : Quaternion::Slerp(a, b, t);
  }

  // value moved on by `loops` times the step from `first` to `last`.
  template <class T>
  static T Shift(const T& value, const T& first, const T& last, int loops) {
    return value + (last - first) * static_cast<float>(loops);
  }
  static Color Shift(const Color& v, const Color& first, const Color& last, int loops) {
    float k = static_cast<float>(loops);
    return {v.r + (last.r - first.r) * k, v.g + (last.g - first.g) * k, v.b + (last.b - first.b) * k,
            v.a + (last.a - first.a) * k};
  }
  // Rotations do not accumulate; an incremental loop of a rotation replays it.
  static Quaternion Shift(const Quaternion& v, const Quaternion&, const Quaternion&, int) { return v; }

  static float Distance(float a, float b) { return std::fabs(b - a); }
  static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
  static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
  static float Distance(const Color& a, const Color& b) {
    float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
  }
  // In degrees, so that a speed-based rotation reads as degrees per second.
  static float Distance(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

  static float Add(float a, float b) { return a + b; }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
};

}  // namespace engine
