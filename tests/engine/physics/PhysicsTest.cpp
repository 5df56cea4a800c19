/*
 * Checks ray queries and bounds tests against sphere and box colliders placed on game objects.
 * Most tests fire one shared downward ray from y = 10, so a hit distance is simply 10 minus the
 * height of the surface. Colliders become known to the queries by being added to objects, and
 * their enabled state, their object's active state and its layer decide whether a query sees them.
 * The shape tests then check how an object's scale, rotation and parent carry over to its
 * collider.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"
#include "support/ExpectVector.h"

using namespace engine;

namespace {

class PhysicsTest : public EngineTest {
 protected:
  static SphereCollider* Ball(Vector3 at, float radius = 0.5f, int layer = 0) {
    GameObject* go = GameObject::Create("Ball");
    go->transform().SetPosition(at);
    go->SetLayer(layer);
    return go->AddComponent<SphereCollider>(radius);
  }
};

const Ray kDown({0, 10, 0}, {0, -1, 0});

TEST_F(PhysicsTest, RaycastReturnsTheNearestHit) {
  Ball({0, 0, 0});
  // The top of this ball is at y = 3.5, so the ray meets it after 6.5. The balls at 0 and -3
  // follow at 9.5 and 12.5, and the one at x = 5 is never touched.
  SphereCollider* top = Ball({0, 3, 0});  // neither first nor last in the scan
  Ball({0, -3, 0});
  Ball({5, 3, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kDown, hit));
  EXPECT_EQ(hit.collider, top);
  EXPECT_EQ(hit.gameObject(), top->gameObject());
  EXPECT_FLOAT_EQ(hit.distance, 6.5f);
  ExpectNear(hit.point, {0, 3.5f, 0});
  ExpectNear(hit.normal, {0, 1, 0});
  std::vector<RaycastHit> all = Physics::RaycastAll(kDown);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_FLOAT_EQ(all[1].distance, 9.5f) << "nearest first";
  EXPECT_FLOAT_EQ(all[2].distance, 12.5f);
}

TEST_F(PhysicsTest, MaxDistanceAndLayerMaskFilter) {
  Ball({0, 3, 0}, 0.5f, 8);
  SphereCollider* low = Ball({0, 0, 0}, 0.5f, 0);
  RaycastHit hit;
  // The mask has one bit per layer: 1 << 8 selects layer 8 and 1 selects layer 0. An empty mask
  // finds nothing.
  ASSERT_TRUE(Physics::Raycast(kDown, hit, Physics::Infinity, 1 << 8));
  EXPECT_EQ(hit.gameObject()->layer(), 8);
  ASSERT_TRUE(Physics::Raycast(kDown, hit, Physics::Infinity, 1));
  EXPECT_EQ(hit.collider, low) << "layer 8 is not in mask 1";
  // The upper ball's surface is exactly 6.5 away. The limit is inclusive, so 6.4 misses and 6.5
  // hits.
  EXPECT_FALSE(Physics::Raycast(kDown, hit, 6.4f));
  EXPECT_TRUE(Physics::Raycast(kDown, hit, 6.5f));
  EXPECT_FALSE(Physics::Raycast(kDown, hit, Physics::Infinity, 0));
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreSkipped) {
  SphereCollider* a = Ball({0, 0, 0});
  RaycastHit hit;
  a->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(kDown, hit));
  a->SetEnabled(true);
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(kDown, hit));
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(kDown, hit));
  Objects::DestroyImmediate(a->gameObject());
  EXPECT_FALSE(Physics::Raycast(kDown, hit));
  // A destroyed object must also leave the collider count, not merely stop being hit. Starting
  // again from 0 is what makes the count of 2 below mean one original and one clone.
  EXPECT_EQ(Physics::colliderCount(), 0);
  GameObject* clone = Objects::Clone(Ball({0, 0, 0})->gameObject());
  EXPECT_EQ(Physics::colliderCount(), 2) << "a cloned object's collider is known too";
  EXPECT_NE(clone->GetComponent<SphereCollider>(), nullptr);
}

// The ray starts at the centre of both shapes and passes out through their surfaces. Leaving a
// collider is not a hit.
TEST_F(PhysicsTest, RaysStartingInsideAColliderMissIt) {
  Ball({0, 10, 0}, 1);
  GameObject::Create("Box")->AddComponent<BoxCollider>(Vector3{1, 1, 1})->transform().SetPosition({0, 10, 0});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(kDown, hit));
}

TEST_F(PhysicsTest, SphereScalesWithTheLargestAxis) {
  SphereCollider* s = Ball({0, 0, 0}, 0.5f);
  s->center = {0, 1, 0};
  // The radius takes the largest factor: 0.5 * 4 = 2. The centre offset scales per axis, so y
  // becomes 1 * 2 = 2. The top is then at y = 4, which the ray reaches after 6.
  s->transform().SetLocalScale({1, 2, 4});
  EXPECT_FLOAT_EQ(s->worldRadius(), 2);
  ExpectNear(s->worldCenter(), {0, 2, 0});
  ExpectNear(s->bounds().extents, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kDown, hit));
  EXPECT_FLOAT_EQ(hit.distance, 6);
}

// A ball around its object's origin is placed without the object's own world matrix; it must
// land on exactly the bits that matrix gives, zeros' signs included.
TEST_F(PhysicsTest, ABallAroundItsOriginSitsWhereItsWorldMatrixPutsIt) {
  struct Case {
    Vector3 parentAt, parentScale, parentEuler, at, scale, euler;
  };
  // Negative zero compares equal to positive zero, so a lost sign would pass an ordinary float
  // comparison.
  const float z = -0.f;
  const std::vector<Case> cases = {
      {{1, 2, 3}, {1, 1, 1}, {0, 0, 0}, {0.1f, 0.2f, 0.3f}, {1, 1, 1}, {0, 0, 0}},
      {{-2.5f, 0.75f, 9}, {0.9f, 1.2f, 0.7f}, {10, 35, -80}, {0.33f, -1.7f, 2.1f}, {1.2f, 1.2f, 1.2f}, {0, 0, 30}},
      {{z, 5, 5}, {1, 1, 1}, {0, 0, 0}, {z, -1, -1}, {1, 1, 1}, {0, 0, 0}},  // a -0 sum in every term
      {{z, z, z}, {2, 2, 2}, {0, 90, 0}, {z, z, z}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
  };
  // Comparing the raw bits exposes differences in the last digit and in the sign of a zero, which
  // a tolerance would hide.
  auto bits = [](Vector3 v) {
    return std::vector<uint32_t>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    GameObject* parent = GameObject::Create("Cell");
    parent->transform().SetLocalPosition(c.parentAt);
    parent->transform().SetLocalScale(c.parentScale);
    parent->transform().SetLocalRotation(Quaternion::Euler(c.parentEuler.x, c.parentEuler.y, c.parentEuler.z));
    // The piece is a child of the cell, so its world position combines the parent's scale,
    // rotation and position with its own local position. The piece's own scale and rotation leave
    // its origin where it is.
    GameObject* piece = GameObject::Create("Piece", parent);
    piece->transform().SetLocalPosition(c.at);
    piece->transform().SetLocalScale(c.scale);
    piece->transform().SetLocalRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    auto* ball = piece->AddComponent<SphereCollider>(0.5f);
    EXPECT_EQ(bits(ball->worldCenter()), bits(piece->transform().localToWorldMatrix().MultiplyPoint(Vector3::Zero())))
        << "case " << i;
  }
}

TEST_F(PhysicsTest, BoxTurnsAndScalesWithItsObject) {
  GameObject* go = GameObject::Create("Box");
  auto* box = go->AddComponent<BoxCollider>(Vector3{2, 1, 1});
  go->transform().SetPosition({0, 0, 0});
  // Scale works on the box's own axes before the turn: size (2, 1, 1) becomes (2, 2, 1), and the
  // quarter turn about z then swaps x and y. Half of that gives extents (1, 1, 0.5), with the top
  // face 9 below the ray's start.
  go->transform().SetLocalScale({1, 2, 1});
  go->transform().SetRotation(Quaternion::Euler(0, 0, 90));  // long side now along y
  ExpectNear(box->bounds().extents, {1, 1, 0.5f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kDown, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-4f);
  ExpectNear(hit.normal, {0, 1, 0});
  // Off to the side the turned box is 2 wide (scaled y), so x = 0.9 hits and x = 1.1 misses.
  EXPECT_TRUE(Physics::Raycast(Ray({0.9f, 10, 0}, {0, -1, 0}), hit));
  EXPECT_FALSE(Physics::Raycast(Ray({1.1f, 10, 0}, {0, -1, 0}), hit));
  // Coming from the side at y = 0.5, the ray meets the face at x = -1 after 9, and the normal
  // points back towards it.
  ASSERT_TRUE(Physics::Raycast(Ray({-10, 0.5f, 0}, {1, 0, 0}), hit));
  EXPECT_NEAR(hit.distance, 9, 1e-4f);
  ExpectNear(hit.normal, {-1, 0, 0});
}

TEST_F(PhysicsTest, CheckBoundsIntersectComparesWorldBoxes) {
  // The segment reaches x = 2. The near ball's box starts at 2.3 - 0.5 = 1.8 and overlaps; the far
  // one starts at 2.6 - 0.5 = 2.1 and does not.
  auto* segment = GameObject::Create("Segment")->AddComponent<BoxCollider>(Vector3{4, 0.2f, 0.2f});
  SphereCollider* near = Ball({2.3f, 0, 0}, 0.5f);
  SphereCollider* far = Ball({2.6f, 0, 0}, 0.5f);
  EXPECT_TRUE(Physics::CheckBoundsIntersect(segment, near));
  EXPECT_FALSE(Physics::CheckBoundsIntersect(segment, far));
  // A null collider gives false and also has to leave a message in the log.
  EXPECT_FALSE(Physics::CheckBoundsIntersect(segment, nullptr));
  EXPECT_TRUE(Log::Contains("needs two colliders"));
}

}  // namespace
