#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class PathType {
  Linear,       // straight lines between the points
  CatmullRom,   // a smooth curve through every point
  CubicBezier,  // after the start, groups of (control 1, control 2, end) per segment
};

// The curve a path tween follows, walked by length so that the motion keeps an even speed.
class TweenPath {
 public:
  TweenPath() = default;
  // points[0] is the start.
  TweenPath(PathType type, std::vector<Vector3> points);

  // The point at a fraction of the length; exactly the start at 0 and the end at 1.
  Vector3 At(float fraction) const;
  float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  Vector3 end() const { return points_.empty() ? Vector3{} : points_.back(); }
  PathType type() const { return type_; }

 private:
  static constexpr int kSamplesPerSegment = 32;

  int SegmentCount() const;
  Vector3 SegmentPoint(int segment, float u) const;
  Vector3 Point(int index) const;  // clamped to the ends (the Catmull-Rom end controls)

  PathType type_ = PathType::Linear;
  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // length walked at each sample
};

}  // namespace engine
