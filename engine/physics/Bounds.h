#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  // Like common engines, constructed from the centre and the full size.
  Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& other) const;
  void Encapsulate(Vector3 p);
  void Encapsulate(const Bounds& other);
  void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
  Vector3 ClosestPoint(Vector3 p) const;
  // Distance along the ray to where it enters the box; 0 when the origin is inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
