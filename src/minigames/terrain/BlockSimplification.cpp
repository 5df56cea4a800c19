/*
 * Thins block outlines and cuts them into open chains. Both steps read the shared static epsilon
 * and bounds, so the caller sets these for the block at hand first. Simplify runs before
 * SplitChains, which finds border segments by exact equality and so needs border points left
 * untouched.
 */
#include "minigames/terrain/BlockSimplification.h"

#include <cmath>

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

// Distance from p to the line through a and b, in doubles: squared integer products overflow.
double DistanceToChord(const IntPoint& p, const IntPoint& a, const IntPoint& b) {
  double dx = static_cast<double>(b.X - a.X), dy = static_cast<double>(b.Y - a.Y);
  double px = static_cast<double>(p.X - a.X), py = static_cast<double>(p.Y - a.Y);
  double len = std::sqrt(dx * dx + dy * dy);
  // Both chord ends can coincide, leaving no line to measure from, so the distance to that point
  // is used.
  if (len == 0) return std::sqrt(px * px + py * py);
  return std::fabs(dx * py - dy * px) / len;
}

}  // namespace

bool BlockSimplification::NearBounds(const IntPoint& p) {
  // With bounds 0 and 100 and epsilon 5, X = 5 counts as near and X = 6 does not; points outside
  // the bounds count as near too.
  return !(p.X - currentLowerPoint.X > epsilon && currentUpperPoint.X - p.X > epsilon &&
           p.Y - currentLowerPoint.Y > epsilon && currentUpperPoint.Y - p.Y > epsilon);
}

bool BlockSimplification::AlongBound(const IntPoint& a, const IntPoint& b) {
  return (a.X == b.X && (a.X == currentLowerPoint.X || a.X == currentUpperPoint.X)) ||
         (a.Y == b.Y && (a.Y == currentLowerPoint.Y || a.Y == currentUpperPoint.Y));
}

void BlockSimplification::Reduce(const Path& outline, size_t first, size_t last, std::vector<bool>& keep) {
  if (last <= first + 1) return;
  double farthest = -1;
  size_t at = first;
  for (size_t i = first + 1; i < last; ++i) {
    double d = DistanceToChord(outline[i], outline[first], outline[last]);
    if (d > farthest) {
      farthest = d;
      at = i;
    }
  }
  // The farthest point is kept by becoming an end of both halves. With epsilon 2, a middle point 3
  // off the chord splits the run, while one 1 off is dropped unless it is near a bound.
  if (farthest > static_cast<double>(epsilon)) {
    Reduce(outline, first, at, keep);
    Reduce(outline, at, last, keep);
    return;
  }
  for (size_t i = first + 1; i < last; ++i) {
    if (!NearBounds(outline[i])) keep[i] = false;
  }
}

Path BlockSimplification::Simplify(const Path& outline) {
  if (outline.size() < 2 || epsilon <= 0) return outline;
  std::vector<bool> keep(outline.size(), true);
  Reduce(outline, 0, outline.size() - 1, keep);
  Path out;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (keep[i]) out.push_back(outline[i]);
  }
  return out;
}

std::vector<Path> BlockSimplification::SplitChains(const Path& outline) {
  std::vector<Path> chains;
  if (outline.size() < 2) return chains;
  const size_t n = outline.size();
  // Start the walk just after a border segment, so no chain is cut in two at the first point.
  size_t start = 0;
  bool touches = false;
  for (size_t i = 0; i < n; ++i) {
    if (AlongBound(outline[i], outline[(i + 1) % n])) {
      start = (i + 1) % n;
      touches = true;
      break;
    }
  }
  // For points A, B, C with only A-B on a bound, the walk starts at B and yields the single chain
  // B, C, A. A square lying wholly on the bounds yields none.
  Path chain{outline[start]};
  for (size_t k = 0; k < n; ++k) {
    const IntPoint& a = outline[(start + k) % n];
    const IntPoint& b = outline[(start + k + 1) % n];
    if (touches && AlongBound(a, b)) {
      if (chain.size() >= 2) chains.push_back(chain);
      chain = {b};
    } else {
      chain.push_back(b);
    }
  }
  // Adds something only for a loop that touches no bound; otherwise the walk ended on a border
  // segment and one point is left.
  if (chain.size() >= 2) chains.push_back(chain);
  return chains;
}
