/*
 * Turns a list of points into a curve that can be sampled by distance. The constructor settles the
 * type and point count, then walks each segment through SegmentPoint and stores running chord
 * lengths in lengths_. At searches that table to turn a fraction of the length back into a segment
 * and its local parameter, so both must use the same number of samples per segment.
 */
#include "engine/present/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

TweenPath::TweenPath(PathType type, std::vector<Vector3> points) : type_(type), points_(std::move(points)) {
  if (type_ == PathType::CubicBezier && (points_.size() < 4 || (points_.size() - 1) % 3 != 0)) {
    Log::Warning("A Bezier path takes (control, control, end) groups after the start; extra points are dropped");
    // Keeps the start plus whole groups of three: 9 points give 8 / 3 * 3 + 1 = 7. With fewer than
    // 4 there is no whole group, so the points are joined by straight lines.
    size_t whole = points_.size() < 4 ? 0 : (points_.size() - 1) / 3 * 3 + 1;
    if (whole == 0) {
      type_ = PathType::Linear;
    } else {
      points_.resize(whole);
    }
  }
  int segments = SegmentCount();
  int samples = type_ == PathType::Linear ? 1 : kSamplesPerSegment;
  lengths_.push_back(0);
  Vector3 previous = points_.empty() ? Vector3{} : points_[0];
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= samples; ++i) {
      Vector3 p = SegmentPoint(s, static_cast<float>(i) / samples);
      lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
      previous = p;
    }
  }
}

int TweenPath::SegmentCount() const {
  if (points_.size() < 2) return 0;
  int n = static_cast<int>(points_.size()) - 1;
  return type_ == PathType::CubicBezier ? n / 3 : n;
}

Vector3 TweenPath::Point(int index) const {
  // Catmull-Rom asks for index -1 and one past the last, which repeat the end points. points_ must
  // not be empty.
  return points_[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(points_.size()) - 1))];
}

Vector3 TweenPath::SegmentPoint(int segment, float u) const {
  switch (type_) {
    case PathType::Linear:
      return Vector3::Lerp(Point(segment), Point(segment + 1), u);
    case PathType::CatmullRom: {
      Vector3 p0 = Point(segment - 1), p1 = Point(segment), p2 = Point(segment + 1), p3 = Point(segment + 2);
      float u2 = u * u, u3 = u2 * u;
      return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
              (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
             0.5f;
    }
    case PathType::CubicBezier: {
      int i = segment * 3;
      Vector3 a = Point(i), c1 = Point(i + 1), c2 = Point(i + 2), b = Point(i + 3);
      float v = 1 - u;
      return a * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + b * (u * u * u);
    }
  }
  return Point(segment);
}

Vector3 TweenPath::At(float fraction) const {
  if (points_.empty()) return {};
  int segments = SegmentCount();
  if (fraction <= 0 || segments == 0) return points_.front();
  if (fraction >= 1 || length() <= 0) return points_.back();
  float walked = fraction * length();
  // The first sample strictly beyond the distance; the one before it starts the piece, so
  // zero-length pieces are stepped over.
  auto above = std::upper_bound(lengths_.begin(), lengths_.end(), walked);
  size_t index = static_cast<size_t>(std::distance(lengths_.begin(), above)) - 1;
  // Rounding may bring walked up to the full length; this keeps index + 1 inside the table.
  index = std::min(index, lengths_.size() - 2);
  float piece = lengths_[index + 1] - lengths_[index];
  float within = piece > 0 ? (walked - lengths_[index]) / piece : 0;
  int samples = type_ == PathType::Linear ? 1 : kSamplesPerSegment;
  // With 32 samples, index 40 and within 0.5 give 40.5 / 32 = 1.265625: segment 1 at u = 0.265625.
  float along = (static_cast<float>(index) + within) / samples;
  int segment = std::min(static_cast<int>(along), segments - 1);
  return SegmentPoint(segment, along - static_cast<float>(segment));
}

}  // namespace engine
