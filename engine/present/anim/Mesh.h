#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Geometry built at run time: vertices with texture coordinates, triangles as index triples and
// per-vertex normals. The window draws the triangles as seen through the camera.
class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  std::vector<Vector3> normals;

  void Clear();
  // Each vertex gets the normalised sum of the faces it belongs to (area weighted).
  void RecalculateNormals();
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

}  // namespace engine
