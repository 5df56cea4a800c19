/*
 * Checks the numeric, bounds, screen-space and list helpers of UtilsVesta together with the
 * UtilsEasing curves. Expected values are worked out by hand from simple scenes, such as unit
 * boxes and an orthographic camera on a 1080x1920 screen. Unusable input is tested beside the
 * normal cases: the helpers answer with a neutral value or leave their target alone, and several
 * also log a message.
 */
#include "core/UtilsVesta.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "core/UtilsEasing.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "support/EngineTest.h"
#include "OrthoMainCamera.h"

using namespace engine;

namespace {

class UtilsVestaTest : public EngineTest {};

TEST_F(UtilsVestaTest, RemapIsLinearAndUnclamped) {
  struct Case {
    float value, from1, to1, from2, to2, expected;
  };
  // 0.3 lies halfway through 0.15 to 0.45 and gives 0.75, halfway from 1 to 0.5. 0.6 lies one and
  // a half ranges in, so 1 - 1.5 * 0.5 = 0.25.
  for (const Case& c : std::vector<Case>{
           {0.3f, 0.15f, 0.45f, 1, 0.5f, 0.75f},
           {0.15f, 0.15f, 0.45f, 1, 0.5f, 1},
           {0.45f, 0.15f, 0.45f, 1, 0.5f, 0.5f},
           {0.6f, 0.15f, 0.45f, 1, 0.5f, 0.25f},  // beyond the range: extrapolated
           {0, 0.15f, 0.45f, 1, 0.5f, 1.25f},
           {5, 10, 0, 0, 100, 50},  // a falling source range
       }) {
    EXPECT_NEAR(UtilsVesta::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected, 1e-5f) << c.value;
  }
  // None of these ranges is empty, so the warning tested next must not appear, not even for the
  // falling one.
  EXPECT_FALSE(Log::Contains("Remap"));
}

TEST_F(UtilsVestaTest, RemapOfAnEmptySourceRangeGivesTheRangeStartInsteadOfDividingByZero) {
  float r = UtilsVesta::Remap(0.7f, 0.3f, 0.3f, 2, 5);
  EXPECT_FLOAT_EQ(r, 2);
  EXPECT_TRUE(Log::Contains("Remap: empty source range"));
}

TEST_F(UtilsVestaTest, RoundFloatSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    int digits;
    float expected;
  };
  // 1.25, 1.75 and 0.125 are exact in binary and so are true ties: 1.25 to one digit is 12.5
  // tenths, which goes to the even 12, while 17.5 goes to 18.
  for (const Case& c : std::vector<Case>{
           {2.5f, 0, 2},   {-2.5f, 0, -2}, {3.5f, 0, 4},      {0.5f, 0, 0},     {1.5f, 0, 2},
           {1.25f, 1, 1.2f}, {1.75f, 1, 1.8f}, {0.125f, 2, 0.12f}, {2.6f, 0, 3}, {1.2344f, 3, 1.234f},
           {7, 2, 7},
       }) {
    EXPECT_FLOAT_EQ(UtilsVesta::RoundFloat(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
  }
  // A negative digit count hands the value back unrounded and logs it.
  EXPECT_FLOAT_EQ(UtilsVesta::RoundFloat(1.2345f, -1), 1.2345f);
  EXPECT_TRUE(Log::Contains("RoundFloat: -1 digits"));
}

TEST_F(UtilsVestaTest, EasingCurvesHitTheirGoldenValues) {
  struct Curve {
    const char* name;
    std::function<float(float)> f;
    float at25, at75;
  };
  // At 0.25 the quadratic curves give 0.25^2 = 0.0625 easing in, 1 - 0.75^2 = 0.4375 easing out
  // and 2 * 0.25^2 = 0.125 for both. Each InOut curve is symmetric, so its value at 0.75 is one
  // minus that at 0.25.
  const std::vector<Curve> curves = {
      {"InQuad", UtilsEasing::EaseInQuad, 0.0625f, 0.5625f},
      {"OutQuad", UtilsEasing::EaseOutQuad, 0.4375f, 0.9375f},
      {"InOutQuad", UtilsEasing::EaseInOutQuad, 0.125f, 0.875f},
      {"InCubic", UtilsEasing::EaseInCubic, 0.015625f, 0.421875f},
      {"OutCubic", UtilsEasing::EaseOutCubic, 0.578125f, 0.984375f},
      {"InOutCubic", UtilsEasing::EaseInOutCubic, 0.0625f, 0.9375f},
      {"InQuart", UtilsEasing::EaseInQuart, 0.00390625f, 0.31640625f},
      {"OutQuart", UtilsEasing::EaseOutQuart, 0.68359375f, 0.99609375f},
      {"InOutQuart", UtilsEasing::EaseInOutQuart, 0.03125f, 0.96875f},
      {"InQuint", UtilsEasing::EaseInQuint, 0.0009765625f, 0.2373046875f},
      {"OutQuint", UtilsEasing::EaseOutQuint, 0.7626953125f, 0.9990234375f},
      {"InOutQuint", UtilsEasing::EaseInOutQuint, 0.015625f, 0.984375f},
  };
  for (const Curve& c : curves) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.f(0), 0, 1e-6f);
    EXPECT_NEAR(c.f(1), 1, 1e-6f);
    EXPECT_NEAR(c.f(0.25f), c.at25, 1e-6f);
    EXPECT_NEAR(c.f(0.75f), c.at75, 1e-6f);
  }
}

TEST_F(UtilsVestaTest, ColliderBoundsStartAtTheOriginAndCollisionSwitchesReachHiddenChildren) {
  GameObject* root = GameObject::Create("Piece");
  root->transform().SetPosition({2, 0, 0});
  auto* near = root->AddComponent<BoxCollider>();
  GameObject* arm = GameObject::Create("Arm", root);
  arm->transform().SetLocalPosition({2, 1, 0});
  auto* far = arm->AddComponent<BoxCollider>();

  // The unit boxes span x from 1.5 to 2.5 and, with the arm at (4, 1, 0) in the world, from 3.5 to
  // 4.5. The result starts from a zero box at the origin, so its lower x is 0 and not 1.5.
  Bounds b = UtilsVesta::CalculateBoundsWithColliders(root);
  EXPECT_EQ(b.min(), Vector3(0, -0.5f, -0.5f)) << "the zero box at the origin is kept";
  EXPECT_EQ(b.max(), Vector3(4.5f, 1.5f, 0.5f));
  EXPECT_EQ(UtilsVesta::CalculateBoundsWithColliders(nullptr), Bounds());

  // The arm is hidden first, so the switch has to look through inactive children too.
  arm->SetActive(false);
  UtilsVesta::SetCollisionDeeply(root, false);
  EXPECT_FALSE(near->enabled());
  EXPECT_FALSE(far->enabled());
  UtilsVesta::SetCollisionDeeply(root, true);
  EXPECT_TRUE(far->enabled());
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(UtilsVestaTest, RendererBoundsAndPrefabSizesAreWhatTheWindowDraws) {
  // A sprite is one unit across at scale 1 and flat; a mesh a unit cube.
  GameObject* root = GameObject::Create("Root");
  root->transform().SetPosition({2, 0, 0});
  root->transform().SetLocalScale({2, 2, 1});
  root->AddComponent<SpriteRenderer>("piece");
  GameObject* arm = GameObject::Create("Arm", root);
  arm->transform().SetPosition({5, 1, 0});
  // Halves the root's scale of 2, which leaves the arm a unit cube in the world.
  arm->transform().SetLocalScale({0.5f, 0.5f, 1});
  arm->AddComponent<MeshRenderer>();
  // The sprite covers x 1 to 3 and y -1 to 1 with no depth; the cube covers x 4.5 to 5.5 and y 0.5
  // to 1.5. The depth of the result therefore comes from the cube alone.
  Bounds b = UtilsVesta::CalculateBounds(root);
  ExpectNear(b.min(), {1, -1, -0.5f});  // from the first renderer's box, not from the origin
  ExpectNear(b.max(), {5.5f, 1.5f, 0.5f});
  EXPECT_EQ(UtilsVesta::CalculateBounds(GameObject::Create("Empty")), Bounds());
  EXPECT_EQ(UtilsVesta::CalculateBounds(nullptr), Bounds());

  ExpectNear(UtilsVesta::GetPrefabSize(root), {2, 2, 0});  // its own renderer only
  GameObject* group = GameObject::Create("Group");
  // Cubes centred at 2 and -1 cover x 1.5 to 2.5 and -1.5 to -0.5. The group has no renderer of
  // its own, so its size is taken from these children.
  for (float x : {2.f, -1.f}) {
    GameObject* part = GameObject::Create("Part", group);
    part->transform().SetPosition({x, 0, 0});
    part->AddComponent<MeshRenderer>();
  }
  GameObject::Create("Flat", group)->AddComponent<SpriteRenderer>("far")->transform().SetPosition({9, 0, 0});
  // The zero box at the origin grown to the meshes: -1.5 .. 2.5; sprites do not count.
  ExpectNear(UtilsVesta::GetPrefabSize(group), {4, 1, 1});
}

TEST_F(UtilsVestaTest, AButtonTakesTheBoxWhereTheCameraShowsTheSprite) {
  MakeOrthoMainCamera({0, 0, -10}, 5);  // 10 units high, 5.625 wide
  auto* sprite = GameObject::Create("Piece")->AddComponent<SpriteRenderer>("piece");
  sprite->transform().SetPosition({1, 2, 0});
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* button = GameObject::Create("Button", canvas)->AddComponent<Button>();
  RectTransform* rect = RectTransform::Of(button->gameObject());
  // A leftover size would be added to the span of the anchors; the screen width checked below
  // holds only if it is cleared.
  rect->SetSizeDelta({300, 300});

  // The 2 multiplies the sprite's size, and 0.01 is a margin added on each side as a share of the
  // view.
  UtilsVesta::ResizeButtonWithSprite(button, sprite, 2, 0.01f);
  // The view is centred on the origin, so a world position divided by the view's size and moved by
  // 0.5 gives the anchor: y = 2 becomes 0.7. Half the sprite doubled is 1 unit, a tenth of the
  // height, and with the margin hy is 0.11.
  float cx = 0.5f + 1 / 5.625f, cy = 0.5f + 2 / 10.f;
  float hx = 2 * 0.5f / 5.625f + 0.01f, hy = 2 * 0.5f / 10.f + 0.01f;
  EXPECT_NEAR(rect->anchorMin().x, cx - hx, 1e-4f);
  EXPECT_NEAR(rect->anchorMin().y, cy - hy, 1e-4f);
  EXPECT_NEAR(rect->anchorMax().x, cx + hx, 1e-4f);
  EXPECT_NEAR(rect->anchorMax().y, cy + hy, 1e-4f);
  Rect screen = rect->ScreenRect();  // on the 1080x1920 screen
  EXPECT_NEAR(screen.width, 2 * hx * 1080, 0.5f);
  EXPECT_NEAR(screen.center().y, cy * 1920, 0.5f);

  // A perspective camera is refused. The call below uses other factors, so anchors changed by
  // mistake would show.
  Camera::main()->orthographic = false;
  UtilsVesta::ResizeButtonWithSprite(button, sprite, 1, 0);
  EXPECT_TRUE(Log::Contains("ResizeButtonWithSprite needs"));
  EXPECT_NEAR(rect->anchorMin().x, cx - hx, 1e-4f);  // left as it was
}

TEST_F(UtilsVestaTest, WorldToUISpaceGoesThroughTheMainCameraIntoCanvasUnits) {
  Camera* camera = MakeOrthoMainCamera({0, 0, -10}, 5);  // 192 pixels per unit
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->SetReferenceResolution({540, 960});  // half the screen: a canvas unit is two pixels

  // The point is 192 pixels right of the centre and 384 above it. At two pixels to a canvas unit
  // that makes 96 and 192, measured from the canvas centre.
  Vector3 p = UtilsVesta::GetWorldToUISpace(canvas, {1, 2, 0});
  EXPECT_NEAR(p.x, 96, 1e-3f);
  EXPECT_NEAR(p.y, 192, 1e-3f);
  EXPECT_EQ(p.z, 0);

  // An inactive camera no longer counts as the main one; the helper logs this and returns the zero
  // vector.
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(UtilsVesta::GetWorldToUISpace(canvas, {1, 2, 0}), Vector3());
  EXPECT_TRUE(Log::Contains("GetWorldToUISpace needs a main camera"));
}

TEST_F(UtilsVestaTest, AlphaSettersKeepTheColour) {
  GameObject* go = GameObject::Create("Widgets");
  auto* image = go->AddComponent<Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  UtilsVesta::SetImageAlpha(image, 0.3f);
  EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.3f));
  auto* text = GameObject::Create("Label")->AddComponent<Text>();
  text->SetColor({1, 0, 0, 1});
  UtilsVesta::SetTextAlpha(text, 0);
  EXPECT_EQ(text->color(), Color(1, 0, 0, 0));
  // Null widgets are accepted and ignored; these calls pass simply by returning.
  UtilsVesta::SetTextAlpha(nullptr, 0.5f);
  UtilsVesta::SetImageAlpha(nullptr, 0.5f);
}

TEST_F(UtilsVestaTest, ShuffleKeepsTheElementsAndReachesEveryOrderEvenly) {
  std::map<std::vector<int>, int> seen;
  const int runs = 6000;
  for (int i = 0; i < runs; ++i) {
    std::vector<int> list = {1, 2, 3};
    UtilsVesta::Shuffle(list);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u) << "all six orders, the unchanged one included";
  // Each order is expected 1000 times, give or take 200. The standard deviation is about 29, so an
  // even shuffle stays well inside the limit.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, runs / 6, runs / 30);

  // Lists with nothing to swap must come through unchanged, without an index being drawn from an
  // empty range.
  std::vector<int> none;
  UtilsVesta::Shuffle(none);
  std::vector<int> one = {9};
  UtilsVesta::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

}  // namespace
