#include "engine/present/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "UiTest.h"
#include "engine/core/Objects.h"

using namespace engine;

namespace {

class RectTransformTest : public UiTest {};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect local;   // rect(): relative to the pivot
  Rect screen;  // inside a 400x200 parent whose lower-left corner is at screen (340, 860)
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheBox) {
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {490, 935, 100, 50}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {-50, -25, 100, 50}, {500, 915, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0, 0, 100, 50}, {340, 860, 100, 50}},
      {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {-100, -50, 100, 50}, {635, 1005, 100, 50}},
      {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {340, 860, 400, 200}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {350, 880, 380, 160}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, -30, 400, 30}, {340, 1030, 400, 30}},
      {"left half, pivot left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {10, 0}, {0, 0}, {0, -100, 200, 200}, {350, 860, 200, 200}},
  };
  RectTransform* parent = Box("Parent", canvasObject, {0, 0}, {400, 200});
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = RectTransform::Of(GameObject::Create("Child", parent->gameObject()));
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(rt->rect(), c.local);
    ExpectRect(rt->ScreenRect(), c.screen);
    Rect world = rt->GetWorldRect();  // canvas units from the canvas centre
    ExpectRect(world, {c.screen.x - 540, c.screen.y - 960, c.screen.width, c.screen.height});
  }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOthers) {
  RectTransform* parent = Box("Parent", canvasObject, {0, 0}, {400, 200});
  RectTransform* rt = RectTransform::Of(GameObject::Create("Child", parent->gameObject()));
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
  ExpectRect(rt->ScreenRect(), {350, 880, 360, 140});
}

TEST_F(RectTransformTest, ScaleFactorFollowsTheMatchBetweenWidthAndHeight) {
  struct Case {
    int width, height;
    float match;
    float factor;
  };
  const Case cases[] = {
      {1080, 1920, 0, 1},     {540, 960, 0.5f, 0.5f}, {2160, 1920, 0, 2},
      {2160, 1920, 1, 1},     {2160, 1920, 0.5f, std::sqrt(2.f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
    Screen::SetResolution(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4);
    ExpectRect(canvas->rectTransform()->ScreenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
  }
}

TEST_F(RectTransformTest, ScreenRectScalesWithTheCanvas) {
  Screen::SetResolution(540, 960);  // half the reference size
  RectTransform* rt = Box("Box", canvasObject, {100, 0}, {200, 100});
  ExpectRect(rt->ScreenRect(), {270 + 50 - 50, 480 - 25, 100, 50});
  ExpectRect(rt->GetWorldRect(), {0, -50, 200, 100});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheBoxAndAnchoredPositionFollows) {
  RectTransform* rt = Box("Box", canvasObject, {0, 0}, {100, 100});
  rt->transform().SetPosition({640, 1060, 0});  // 100 pixels right and up (factor 1)
  EXPECT_NEAR(rt->anchoredPosition().x, 100, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition().y, 100, 1e-3);
  ExpectRect(rt->ScreenRect(), {590, 1010, 100, 100});
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionOfEdgeAnchoredChildren) {
  RectTransform* parent = Box("Parent", canvasObject, {0, 0}, {400, 200});
  RectTransform* badge = RectTransform::Of(GameObject::Create("Badge", parent->gameObject()));
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetPivot({1, 1});
  badge->SetSizeDelta({50, 50});
  badge->SetAnchoredPosition({-10, -10});
  parent->SetSizeDelta({600, 300});
  EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -10));
  ExpectRect(badge->ScreenRect(), {540 + 300 - 60, 960 + 150 - 60, 50, 50});
}

// A box stretched over its parent's whole box.
RectTransform* Fill(const std::string& name, GameObject* parent) {
  RectTransform* rt = RectTransform::Of(GameObject::Create(name, parent));
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

TEST_F(RectTransformTest, BoxesFollowWhereTheGraphPutsThem) {
  GameObject* otherObject = GameObject::Create("Other");
  auto* other = otherObject->AddComponent<Canvas>();
  other->SetConstantScaleFactor(2);  // a 540x960 box
  RectTransform* panel = Fill("Panel", canvasObject);
  RectTransform* fill = Fill("Fill", panel->gameObject());
  EXPECT_EQ(fill->canvas(), canvas);
  EXPECT_EQ(fill->size(), Vector2(1080, 1920));

  // Only an ancestor moves: the untouched child finds the new canvas and its size.
  panel->transform().SetParent(&otherObject->transform(), false);
  EXPECT_EQ(fill->canvas(), other);
  EXPECT_EQ(fill->size(), Vector2(540, 960));
  ExpectRect(fill->ScreenRect(), {0, 0, 1080, 1920});

  // A canvas added above a root canvas makes it a nested one.
  GameObject* holder = GameObject::Create("Holder");
  RectTransform* inner = Fill("Inner", holder);
  auto* innerCanvas = inner->gameObject()->AddComponent<Canvas>();
  EXPECT_TRUE(innerCanvas->isRootCanvas());
  EXPECT_EQ(inner->size(), Vector2(1080, 1920));  // a root canvas covers the screen
  holder->AddComponent<Canvas>();
  EXPECT_FALSE(innerCanvas->isRootCanvas());
  EXPECT_EQ(inner->canvas(), holder->GetComponent<Canvas>());

  // A parent that gains a box later is the child's parent box from then on.
  GameObject* plain = GameObject::Create("Plain", canvasObject);
  RectTransform* loose = Fill("Loose", plain);
  EXPECT_EQ(loose->parentRect(), nullptr);
  EXPECT_EQ(loose->size(), Vector2(0, 0));
  RectTransform* plainRect = RectTransform::Of(plain);
  plainRect->SetSizeDelta({300, 200});
  EXPECT_EQ(loose->parentRect(), plainRect);
  EXPECT_EQ(loose->size(), Vector2(300, 200));

  // A copy placed elsewhere works its own answers out.
  GameObject* copy = Objects::Clone(fill->gameObject(), canvasObject);
  RectTransform* copyRect = copy->GetComponent<RectTransform>();
  EXPECT_EQ(copyRect->canvas(), canvas);
  EXPECT_EQ(copyRect->parentRect(), canvas->rectTransform());
  EXPECT_EQ(copyRect->size(), Vector2(1080, 1920));
  EXPECT_EQ(fill->size(), Vector2(540, 960));
}

// Boxes keep their answers through changes elsewhere in the graph; what does reach them must get
// through every box between, and a box that goes must not be read through a child.
TEST_F(RectTransformTest, KeptAnswersFollowChangesAboveThroughOtherChanges) {
  RectTransform* top = Box("Top", canvasObject, {0, 0}, {400, 200});
  RectTransform* middle = Fill("Middle", top->gameObject());
  RectTransform* leaf = RectTransform::Of(GameObject::Create("Leaf", middle->gameObject()));
  leaf->SetAnchors({1, 1}, {1, 1});
  leaf->SetSizeDelta({20, 20});
  leaf->SetAnchoredPosition({-10, -10});
  EXPECT_EQ(leaf->size(), Vector2(20, 20));
  ExpectRect(leaf->ScreenRect(), {720, 1040, 20, 20});

  // Objects and boxes made and dropped elsewhere, as effects are.
  auto elsewhere = [&] {
    RectTransform* effect = Box("Effect", canvasObject, {5, 5}, {30, 30});
    Objects::DestroyImmediate(effect->gameObject());
    GameObject::Create("Piece")->SetName("Piece 2");
  };
  elsewhere();
  EXPECT_EQ(middle->size(), Vector2(400, 200));
  ExpectRect(leaf->ScreenRect(), {720, 1040, 20, 20});

  // The top box grows and moves its pivot: the leaf two boxes down follows.
  top->SetSizeDelta({600, 300});
  elsewhere();
  EXPECT_EQ(middle->size(), Vector2(600, 300));
  EXPECT_EQ(leaf->anchoredPosition(), Vector2(-10, -10));
  ExpectRect(leaf->ScreenRect(), {820, 1090, 20, 20});
  top->SetPivot({0, 0});
  ExpectRect(leaf->ScreenRect(), {1120, 1240, 20, 20});

  // The middle object loses its box: the leaf has no parent box from then on.
  Objects::DestroyImmediate(middle);
  elsewhere();
  EXPECT_EQ(leaf->parentRect(), nullptr);
  EXPECT_EQ(leaf->size(), Vector2(20, 20));
  // And gains a new one, found as the parent box again.
  RectTransform* again = RectTransform::Of(leaf->transform().parent()->gameObject());
  again->SetSizeDelta({100, 100});
  EXPECT_EQ(leaf->parentRect(), again);
  EXPECT_EQ(leaf->anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, CanvasAndScreenChangesReachKeptSizes) {
  RectTransform* panel = Fill("Panel", canvasObject);
  RectTransform* badge = RectTransform::Of(GameObject::Create("Badge", panel->gameObject()));
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetPivot({1, 1});
  badge->SetSizeDelta({50, 50});
  ExpectRect(badge->ScreenRect(), {1030, 1870, 50, 50});

  struct Case {
    const char* name;
    std::function<void()> change;
    Vector2 size;  // of the panel, in canvas units
    Rect badge;    // on the screen
  };
  const Case cases[] = {
      {"reference resolution", [&] { canvas->SetReferenceResolution({540, 960}); }, {540, 960}, {980, 1820, 100, 100}},
      {"screen size", [] { Screen::SetResolution(2160, 1920); }, {540, 480}, {1960, 1720, 200, 200}},
      {"match", [&] { canvas->SetMatchWidthOrHeight(1); }, {1080, 960}, {2060, 1820, 100, 100}},
      {"match mode", [&] { canvas->SetScreenMatchMode(Canvas::ScreenMatchMode::Shrink); }, {540, 480}, {1960, 1720, 200, 200}},
      {"constant factor", [&] {
         canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
         canvas->SetConstantScaleFactor(0.5f);
       }, {4320, 3840}, {2135, 1895, 25, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(panel->size(), c.size);
    ExpectRect(badge->ScreenRect(), c.badge);
  }
}

// An object seen without a canvas keeps that answer while objects come and go below it; a canvas
// added to it later is found (it makes the object's box a root canvas's, covering the screen).
TEST_F(RectTransformTest, ACanvasAddedToABoxSeenWithoutOneIsFound) {
  GameObject* holder = GameObject::Create("Holder");
  RectTransform* box = RectTransform::Of(holder);
  box->SetSizeDelta({300, 200});
  RectTransform* child = Fill("Child", holder);
  EXPECT_EQ(child->size(), Vector2(300, 200));
  Box("Below", child->gameObject(), {0, 0}, {10, 10});  // the holder's part of the graph changes
  EXPECT_EQ(child->size(), Vector2(300, 200));

  holder->AddComponent<Canvas>();
  EXPECT_EQ(box->size(), Vector2(1080, 1920));
  EXPECT_EQ(child->size(), Vector2(1080, 1920));
  ExpectRect(child->ScreenRect(), {0, 0, 1080, 1920});
}

// One call for size and position leaves the box as the two setters one after the other do.
TEST_F(RectTransformTest, SizeAndPositionTogetherMatchTheTwoSetters) {
  RectTransform* parent = Box("Parent", canvasObject, {30, -20}, {400, 200});
  for (bool together : {false, true}) {
    SCOPED_TRACE(together ? "together" : "one after the other");
    RectTransform* rt = RectTransform::Of(GameObject::Create("Widget", parent->gameObject()));
    rt->SetAnchors({0, 1}, {0.5f, 1});
    rt->SetPivot({0.25f, 1});
    rt->transform().SetLocalPosition({7, 9, 3});  // moved by hand before: both replace the position
    if (together) {
      rt->SetSizeDeltaAndAnchoredPosition({50, 60}, {-10, -15});
    } else {
      rt->SetSizeDelta({50, 60});
      rt->SetAnchoredPosition({-10, -15});
    }
    EXPECT_EQ(rt->sizeDelta(), Vector2(50, 60));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -15));
    EXPECT_EQ(rt->transform().localPosition(), Vector3(-160, 85, 3));
    ExpectRect(rt->ScreenRect(), {347.5f, 965, 250, 60});
  }
}

}  // namespace
