#pragma once

#include <polyclipping/clipper.hpp>

#include <cstdint>
#include <vector>

// The rules a block's outlines are rebuilt by: simplification that keeps the block's borders
// exact, and collider chains that leave out the segments lying on the borders, so neighbouring
// blocks meet without seams or doubled walls.
class BlockSimplification {
 public:
  static inline int64_t epsilon = 0;
  static inline ClipperLib::IntPoint currentLowerPoint{0, 0};
  static inline ClipperLib::IntPoint currentUpperPoint{0, 0};

  // Ramer-Douglas-Peucker from the first to the last point; points on or near the bounds stay.
  static ClipperLib::Path Simplify(const ClipperLib::Path& outline);
  // The outline walked round as a closed loop, cut where a segment runs along a bound. A loop
  // that never touches a bound comes back as one chain ending on its first point.
  static std::vector<ClipperLib::Path> SplitChains(const ClipperLib::Path& outline);

 private:
  static bool NearBounds(const ClipperLib::IntPoint& p);
  static bool AlongBound(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
  static void Reduce(const ClipperLib::Path& outline, size_t first, size_t last, std::vector<bool>& keep);
};
