/*
 * Rebuilds one block's colliders and mesh from a set of outlines. The outlines are stored in full
 * and only copies are simplified, so later clips start from exact shapes and the loss does not
 * build up. The simplified copies give the front face, and the chains cut from them give both the
 * edge colliders and the side walls, so what is seen and what is hit agree.
 */
#include "minigames/terrain/DestructibleBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/MeshFilter.h"
#include "minigames/terrain/BlockSimplification.h"
#include "minigames/terrain/PolygonTriangulator.h"
#include "minigames/terrain/VectorEx.h"

using ClipperLib::Path;
using ClipperLib::Paths;
using engine::Vector2;
using engine::Vector3;

void DestructibleBlock::Awake() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
  // Every block gets a mesh of its own, shared with its filter, so refilling it in place changes
  // what the filter holds.
  filter->mesh = std::make_shared<engine::Mesh>();
  mesh = filter->mesh;
  if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

// Existing colliders are reused and only the difference is added or removed, from the end, so
// index i keeps matching chain i.
void DestructibleBlock::SetColliderCount(size_t count) {
  while (colliders.size() > count) {
    // Gone from the world at once; the component itself goes at the end of the frame.
    colliders.back()->SetPoints({});
    engine::Objects::Destroy(colliders.back());
    colliders.pop_back();
  }
  while (colliders.size() < count) colliders.push_back(gameObject()->AddComponent<engine::EdgeCollider2D>());
}

void DestructibleBlock::UpdateGeometryWithMoreVertices(const Paths& outlines, float width, float height, float depth) {
  polygons = outlines;
  Paths simplified;
  std::vector<Path> chains;
  for (const Path& outline : polygons) {
    Path s = outline.size() >= 2 ? BlockSimplification::Simplify(outline) : outline;
    // An empty outline yields no chain, so a block without paint ends up with no colliders and an
    // empty mesh.
    for (Path& chain : BlockSimplification::SplitChains(s)) chains.push_back(std::move(chain));
    simplified.push_back(std::move(s));
  }

  SetColliderCount(chains.size());
  for (size_t i = 0; i < chains.size(); ++i) {
    std::vector<Vector2> points;
    points.reserve(chains[i].size());
    for (const auto& p : chains[i]) points.push_back({VectorEx::ToFloat(p.X), VectorEx::ToFloat(p.Y)});
    colliders[i]->SetPoints(std::move(points));
  }

  // Colliders are already up to date here; only the drawing needs the mesh, which does not exist
  // before Awake.
  if (!mesh) return;
  mesh->Clear();
  PolygonTriangulator::Result face = PolygonTriangulator::Triangulate(simplified);
  // A zero size would divide by zero in the texture coordinates.
  float w = width != 0 ? width : 1, h = height != 0 ? height : 1;
  for (const auto& p : face.points) {
    float x = VectorEx::ToFloat(p.X), y = VectorEx::ToFloat(p.Y);
    mesh->vertices.push_back({x, y, 0});
    // Points are relative to the terrain and divided by its full size, so one texture stretches
    // across all blocks.
    mesh->uv.push_back({x / w, y / h});
  }
  mesh->triangles = std::move(face.triangles);
  for (const Path& chain : chains) {
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      float ax = VectorEx::ToFloat(chain[i].X), ay = VectorEx::ToFloat(chain[i].Y);
      float bx = VectorEx::ToFloat(chain[i + 1].X), by = VectorEx::ToFloat(chain[i + 1].Y);
      // The quad's four vertices are appended next, so its two triangles count from v. A chain of
      // four points makes three quads, with 12 vertices and 18 indices.
      int v = static_cast<int>(mesh->vertices.size());
      mesh->vertices.insert(mesh->vertices.end(), {Vector3{ax, ay, 0}, Vector3{bx, by, 0}, Vector3{bx, by, depth},
                                                   Vector3{ax, ay, depth}});
      mesh->uv.insert(mesh->uv.end(), {Vector2{ax / w, ay / h}, Vector2{bx / w, by / h}, Vector2{bx / w, by / h},
                                       Vector2{ax / w, ay / h}});
      mesh->triangles.insert(mesh->triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
  }
  mesh->RecalculateNormals();
}
