/*
 * Checks the ray, plane and box maths on plain values, with no engine fixture or scene objects.
 * Rays carry a unit direction, and the plane and box tests rely on that when they read the
 * reported numbers as world distances. The box is built from a centre and a full size, and its
 * faces count as part of it.
 */
#include <gtest/gtest.h>

#include "engine/physics/Bounds.h"
#include "engine/physics/Plane.h"
#include "engine/physics/Ray.h"
#include "support/ExpectVector.h"

using namespace engine;

namespace {

TEST(RayTest, DirectionIsUnitSoPointsAreAtWorldDistances) {
  Ray ray({1, 2, 3}, {0, 0, 10});
  ExpectNear(ray.direction, {0, 0, 1});
  ExpectNear(ray.GetPoint(2.5f), {1, 2, 5.5f});
}

TEST(PlaneTest, RaycastReportsDistanceAndSide) {
  Plane ground(Vector3::Up(), Vector3{0, 2, 0});  // y = 2
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5);
  ExpectNear(ground.ClosestPointOnPlane({5, 7, 1}), {5, 2, 1});
  struct Case {
    Ray ray;
    bool hits;
    float enter;
  };
  // The start is 8 above the plane. The diagonal ray drops only 1 / sqrt(2) per unit travelled, so
  // it needs 8 * sqrt(2), about 11.31. A miss still writes a distance: negative when the plane
  // lies behind, 0 when the ray is parallel.
  const Case cases[] = {
      {Ray({0, 10, 0}, {0, -1, 0}), true, 8},
      {Ray({0, 10, 0}, {0, -1, 1}), true, 8 * std::sqrt(2.f)},
      {Ray({0, 10, 0}, {0, 1, 0}), false, -8},  // plane behind
      {Ray({0, 10, 0}, {1, 0, 0}), false, 0},   // parallel
  };
  for (const Case& c : cases) {
    // The start value matches no expected result, so a call that left it unwritten would fail.
    float enter = -99;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
  }
}

TEST(BoundsTest, ContainsIntersectsAndEncapsulates) {
  Bounds box({0, 0, 0}, {2, 4, 6});
  ExpectNear(box.extents, {1, 2, 3});
  ExpectNear(box.min(), {-1, -2, -3});
  EXPECT_TRUE(box.Contains({1, 2, 3})) << "the faces belong to the box";
  EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
  EXPECT_TRUE(box.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
  EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 1, 1}))) << "touching counts";
  // The other box starts at x = 2.6 - 0.5 = 2.1, past the face at 1. The next one starts at z = 4
  // - 0.95 = 3.05, just past the face at 3.
  EXPECT_FALSE(box.Intersects(Bounds({2.6f, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(box.Intersects(Bounds({0, 0, 4}, {1, 1, 1.9f})));

  Bounds grown = box;
  grown.Encapsulate(Vector3{3, 0, 0});
  ExpectNear(grown.min(), {-1, -2, -3});
  ExpectNear(grown.max(), {3, 2, 3});
  // This box covers y from -5.5 to -4.5, so only the lower y limit moves.
  grown.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
  ExpectNear(grown.min(), {-1, -5.5f, -3});
}

TEST(BoundsTest, IntersectRayFindsTheEntryDistance) {
  // The box spans z from 4 to 6, which puts the entry 4 away from a ray starting at the origin.
  Bounds box({0, 0, 5}, {2, 2, 2});
  float d = -1;
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), d));
  EXPECT_FLOAT_EQ(d, 4);
  EXPECT_TRUE(box.IntersectRay(Ray({0.5f, 0.5f, 5}, {1, 0, 0}), d));
  EXPECT_FLOAT_EQ(d, 0) << "from inside";
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), d));
  EXPECT_FALSE(box.IntersectRay(Ray({2, 0, 0}, {0, 0, 1}), d)) << "parallel and outside";
  EXPECT_FALSE(box.IntersectRay(Ray({0, 3, 0}, {0, 0, 1}), d));
}

}  // namespace
