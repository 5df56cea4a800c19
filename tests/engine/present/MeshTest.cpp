/*
 * Checks that normals are rebuilt from the triangles of a mesh and that cloning an object copies
 * its mesh instead of sharing it.
 */
#include "engine/present/anim/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/MeshFilter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(MeshTest, NormalsFollowTheFacesTheVerticesBelongTo) {
  Mesh mesh;
  // A square face at z 0 and a wall along its bottom edge reaching to z 1.
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  // The wall repeats the two bottom corners as vertices 4 and 5, so the faces share no vertex and
  // their normals do not blend. The last triangle names vertex 9 of 8 and has to be passed over,
  // leaving vertices 0 and 1 facing along z.
  mesh.triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 9, 0, 1};
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.normals.size(), 8u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(mesh.normals[static_cast<size_t>(i)].z, 1, 1e-6f);
  // Either sign of y passes, since the sign depends on the winding of the wall's triangles.
  for (int i = 4; i < 8; ++i) EXPECT_NEAR(std::fabs(mesh.normals[static_cast<size_t>(i)].y), 1, 1e-6f);
  mesh.Clear();
  EXPECT_TRUE(mesh.vertices.empty() && mesh.triangles.empty() && mesh.normals.empty());
}

class MeshFilterTest : public EngineTest {};

TEST_F(MeshFilterTest, ClonedObjectGetsAMeshOfItsOwn) {
  GameObject* go = GameObject::Create("Shape");
  auto* filter = go->AddComponent<MeshFilter>();
  filter->mesh->vertices = {{1, 2, 3}};
  GameObject* copy = Objects::Clone(go);
  auto* other = copy->GetComponent<MeshFilter>();
  ASSERT_NE(other->mesh, filter->mesh);
  EXPECT_EQ(other->mesh->vertices.size(), 1u);
  other->mesh->vertices.clear();
  EXPECT_EQ(filter->mesh->vertices.size(), 1u);
}

}  // namespace
