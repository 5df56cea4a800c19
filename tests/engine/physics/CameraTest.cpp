/*
 * Checks camera projection in both directions, the rays cast through pixels and the choice of the
 * main camera. The fixture fixes the screen size before a test runs, and the expected pixel
 * numbers are worked out from that size together with the view settings of the camera in use. Most
 * tests start from one shared orthographic camera, whose straight-down view makes world x and z
 * map directly to screen x and y. The ray tests go on to feed the camera's rays to the physics
 * queries, so they depend on both systems agreeing on distances and layers.
 */
#include "engine/physics/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"
#include "support/ExpectVector.h"

using namespace engine;

namespace {

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The expected pixels rest on this size. A full-screen camera gets aspect 1000 / 2000 = 0.5
    // and its centre at pixel (500, 1000).
    Screen::SetResolution(1000, 2000);
  }
  // Orthographic, 10 units above the ground, looking straight down; screen up is world +z.
  static Camera* TopDown() {
    GameObject* go = GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 10, 0});
    go->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    // This is half the view's height in world units. At aspect 0.5 the view spans z from -5 to 5
    // and x from -2.5 to 2.5.
    cam->orthographicSize = 5;
    return cam;
  }
};

TEST_F(CameraTest, OrthographicMapsKnownPoints) {
  Camera* cam = TopDown();
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
  struct Case {
    Vector3 world, screen;
  };
  // The third screen component is the depth in front of the camera. In the last case x is 1 / 2.5
  // = 0.4 of the half width, so 500 + 0.4 * 500 = 700; z is 2 / 5 = 0.4 of the half height, so
  // 1000 + 0.4 * 1000 = 1400; the depth is 10 - 4 = 6.
  const Case cases[] = {
      {{0, 0, 0}, {500, 1000, 10}},      // centre
      {{2.5f, 0, 5}, {1000, 2000, 10}},  // top-right corner
      {{-2.5f, 0, -5}, {0, 0, 10}},      // bottom-left corner
      {{1, 4, 2}, {700, 1400, 6}},       // depth does not change an orthographic position
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
  ExpectNear(cam->WorldToViewportPoint({2.5f, 0, 5}), {1, 1, 10});
}

TEST_F(CameraTest, PerspectiveMapsKnownPointsAndRoundTrips) {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->fieldOfView = 90;  // at depth d the view is 2d high and d wide
  ExpectNear(cam->WorldToScreenPoint({0, 1, 1}), {500, 2000, 1});
  ExpectNear(cam->WorldToScreenPoint({0.5f, 0, 1}), {1000, 1000, 1});
  // At depth 4 the half height is 4 and the half width is 2, so this point is the bottom-left
  // corner.
  ExpectNear(cam->WorldToScreenPoint({-2, -4, 4}), {0, 0, 4});

  cam->transform().SetPosition({3, -2, 7});
  cam->transform().SetRotation(Quaternion::Euler(20, 130, -15));
  const Vector3 screens[] = {{10, 20, 0.5f}, {500, 1000, 3}, {990, 1700, 42}};
  // Pixel values here run up to 1700, so the round trip gets a wider tolerance than the default.
  for (Vector3 s : screens) ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 5e-3f);
  Vector3 world{4, 1, 12};
  ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
}

TEST_F(CameraTest, PixelRectLimitsTheViewToPartOfTheScreen) {
  Camera* cam = TopDown();
  // The half height stays 5, but the square rect makes the half width 5 too. The centre moves to
  // pixel (500, 1500), and (5, 0, 5) lands on the top-right corner.
  cam->SetPixelRect({0, 1000, 1000, 1000});  // upper half, square
  EXPECT_FLOAT_EQ(cam->aspect(), 1);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {500, 1500, 10});
  ExpectNear(cam->WorldToScreenPoint({5, 0, 5}), {1000, 2000, 10});
}

TEST_F(CameraTest, RayThroughAPixelHitsTheColliderUnderIt) {
  Camera* cam = TopDown();
  GameObject* piece = GameObject::Create("Piece");
  piece->transform().SetPosition({1, 0, 2});
  piece->SetLayer(8);
  piece->AddComponent<SphereCollider>(0.5f);

  // Pixel (700, 1400) looks at x = 1, z = 2, the centre of the ball. The ray starts on the near
  // plane, not at the camera itself.
  Ray ray = cam->ScreenPointToRay(Vector2{700, 1400});
  ExpectNear(ray.origin, {1, 10 - cam->nearClipPlane, 2});
  ExpectNear(ray.direction, {0, -1, 0});
  RaycastHit hit;
  // 256 is 1 << 8, the bit of the ball's layer. The later mask 1 holds only layer 0 and so must
  // miss.
  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, 256));
  EXPECT_EQ(hit.gameObject(), piece);
  ExpectNear(hit.point, {1, 0.5f, 2});
  EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::Infinity, 1));
  // The centre ray runs down x = 0, z = 0, about 2.24 from the ball's axis, well outside its
  // radius of 0.5.
  EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay(Vector2{500, 1000}), hit));
}

TEST_F(CameraTest, PerspectiveRayLeavesFromTheNearPlaneThroughThePixel) {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->transform().SetPosition({0, 0, -10});
  Vector3 target{1.5f, -2, 0};
  Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(target));
  // The camera looks along +z and the direction has length 1, so direction.z is the cosine of the
  // ray's angle to the view axis. Dividing the near distance by it gives the slanted distance to
  // the near plane.
  EXPECT_NEAR(Vector3::Distance(ray.origin, cam->transform().position()), cam->nearClipPlane / ray.direction.z, 1e-4f);
  ExpectNear(ray.GetPoint(Vector3::Distance(ray.origin, target)), target);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject::Create("Untagged")->AddComponent<Camera>();
  Camera* first = TopDown();
  Camera* second = TopDown();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
}

// Objects count in the order they were made, whatever the order their cameras or tags came in.
TEST_F(CameraTest, MainFollowsObjectOrderNotCameraOrder) {
  // This object is made before the one holding the other camera but gets its cameras afterwards,
  // so object order and camera order disagree.
  GameObject* early = GameObject::Create("Early");
  Camera* later = TopDown();
  early->AddComponent<SphereCollider>();
  Camera* disabled = early->AddComponent<Camera>();
  disabled->SetEnabled(false);
  Camera* own = early->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), later);  // not tagged yet
  early->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), own);  // the object's first enabled camera
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::main(), disabled);
  Objects::DestroyImmediate(disabled);
  EXPECT_EQ(Camera::main(), own);
  early->SetTag("Untagged");
  EXPECT_EQ(Camera::main(), later);
}

}  // namespace
