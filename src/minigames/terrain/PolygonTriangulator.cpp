#include "minigames/terrain/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// Twice the signed area of a, b, c; positive when they turn counter-clockwise. Doubles: the
// products of two coordinates stay well inside their exact range.
double Cross(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
  return static_cast<double>(b.X - a.X) * static_cast<double>(c.Y - a.Y) -
         static_cast<double>(b.Y - a.Y) * static_cast<double>(c.X - a.X);
}

bool Same(const IntPoint& a, const IntPoint& b) { return a.X == b.X && a.Y == b.Y; }

// The segments cross at a point inside both (touching at an end or running along each other is
// not a crossing).
bool Crosses(const IntPoint& a, const IntPoint& b, const IntPoint& c, const IntPoint& d) {
  double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesAny(const IntPoint& a, const IntPoint& b, const Path& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const IntPoint& c = ring[i];
    const IntPoint& d = ring[(i + 1) % ring.size()];
    if (Same(c, a) || Same(c, b) || Same(d, a) || Same(d, b)) continue;
    if (Crosses(a, b, c, d)) return true;
  }
  return false;
}

bool InTriangle(const IntPoint& p, const IntPoint& a, const IntPoint& b, const IntPoint& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

size_t Rightmost(const Path& path) {
  size_t best = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i].X > path[best].X || (path[i].X == path[best].X && path[i].Y < path[best].Y)) best = i;
  }
  return best;
}

// A point of the hole that is not on the outer outline: the hole is inside when it is.
bool HoleInside(const Path& hole, const Path& outer) {
  for (const IntPoint& p : hole) {
    int where = ClipperLib::PointInPolygon(p, outer);
    if (where != -1) return where == 1;
  }
  return true;
}

}  // namespace

PolygonTriangulator::Result PolygonTriangulator::Triangulate(const Paths& outlines) {
  Result out;
  std::vector<const Path*> outers, holes;
  for (const Path& p : outlines) {
    if (p.size() < 3) continue;
    double area = ClipperLib::Area(p);
    if (area > 0) outers.push_back(&p);
    if (area < 0) holes.push_back(&p);
  }
  // Each hole goes to the smallest outer outline that holds it; one held by none is dropped,
  // since there is nothing around it to cut it from.
  std::vector<std::vector<const Path*>> holesOf(outers.size());
  for (const Path* hole : holes) {
    int best = -1;
    for (size_t i = 0; i < outers.size(); ++i) {
      if (!HoleInside(*hole, *outers[i])) continue;
      if (best < 0 || ClipperLib::Area(*outers[i]) < ClipperLib::Area(*outers[static_cast<size_t>(best)])) {
        best = static_cast<int>(i);
      }
    }
    if (best >= 0) holesOf[static_cast<size_t>(best)].push_back(hole);
  }
  for (size_t i = 0; i < outers.size(); ++i) AddPolygon(*outers[i], holesOf[i], out);
  return out;
}

void PolygonTriangulator::AddPolygon(const Path& outer, std::vector<const Path*> holes, Result& out) {
  Path ring = outer;
  std::sort(holes.begin(), holes.end(),
            [](const Path* a, const Path* b) { return (*a)[Rightmost(*a)].X > (*b)[Rightmost(*b)].X; });
  for (size_t h = 0; h < holes.size(); ++h) {
    const Path& hole = *holes[h];
    size_t mi = Rightmost(hole);
    const IntPoint m = hole[mi];
    // The nearest outline point the hole's rightmost point sees: the bridge runs through solid
    // ground only, crossing no edge of the outline or of any hole still open.
    std::vector<size_t> order(ring.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto dist = [&](size_t i) {
      double dx = static_cast<double>(ring[i].X - m.X), dy = static_cast<double>(ring[i].Y - m.Y);
      return dx * dx + dy * dy;
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return dist(a) < dist(b); });
    size_t vi = ring.size();
    for (size_t cand : order) {
      const IntPoint& v = ring[cand];
      if (CrossesAny(m, v, ring)) continue;
      bool blocked = false;
      for (size_t k = h; k < holes.size() && !blocked; ++k) blocked = CrossesAny(m, v, *holes[k]);
      if (blocked) continue;
      IntPoint mid{(m.X + v.X) / 2, (m.Y + v.Y) / 2};
      if (!Same(mid, m) && ClipperLib::PointInPolygon(mid, hole) == 1) continue;
      if (!Same(mid, v) && ClipperLib::PointInPolygon(mid, ring) == 0) continue;
      vi = cand;
      break;
    }
    if (vi == ring.size()) continue;  // no way in: leave the hole out rather than break the face
    Path merged(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(vi) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(mi + k) % hole.size()]);
    merged.insert(merged.end(), ring.begin() + static_cast<std::ptrdiff_t>(vi), ring.end());
    ring = std::move(merged);
  }
  ClipEars(ring, out);
}

void PolygonTriangulator::ClipEars(const Path& ring, Result& out) {
  const int base = static_cast<int>(out.points.size());
  out.points.insert(out.points.end(), ring.begin(), ring.end());
  std::vector<int> left(ring.size());
  std::iota(left.begin(), left.end(), 0);
  auto P = [&](int i) -> const IntPoint& { return ring[static_cast<size_t>(i)]; };
  size_t guard = ring.size() * ring.size() + 8;
  size_t i = 0;
  size_t misses = 0;
  while (left.size() >= 3 && guard-- > 0) {
    size_t n = left.size();
    int a = left[(i + n - 1) % n], b = left[i % n], c = left[(i + 1) % n];
    double turn = Cross(P(a), P(b), P(c));
    bool ear = turn > 0;
    if (ear) {
      for (int k : left) {
        const IntPoint& p = P(k);
        if (Same(p, P(a)) || Same(p, P(b)) || Same(p, P(c))) continue;
        if (InTriangle(p, P(a), P(b), P(c))) {
          ear = false;
          break;
        }
      }
    }
    // A point on a straight run adds no area and goes; after a whole round without an ear the
    // outline is degenerate (self-touching after simplification) and the next convex corner goes.
    bool straight = turn == 0;
    if (ear || straight || (misses >= n && turn > 0)) {
      if (!straight) {
        out.triangles.push_back(base + a);
        out.triangles.push_back(base + b);
        out.triangles.push_back(base + c);
      }
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
      misses = 0;
      if (i >= left.size()) i = 0;
      continue;
    }
    ++misses;
    if (misses > 2 * n) break;
    i = (i + 1) % n;
  }
}
