/*
 * Empties mesh data and derives vertex normals from the triangle list.
 */
#include "engine/present/anim/Mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  triangles.clear();
  normals.clear();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::Zero());
  const size_t n = vertices.size();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    size_t a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
           c = static_cast<size_t>(triangles[i + 2]);
    // A negative index became a huge size_t in the cast, so this one test catches both ends.
    if (a >= n || b >= n || c >= n) continue;
    // Left unnormalised: its length is twice the triangle's area, which gives the weighting.
    Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& v : normals) v = v.Normalized();
}

}  // namespace engine
