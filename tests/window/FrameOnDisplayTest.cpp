/*
 * Builds a UI frame from box templates in a window on a display, drives it with pushed mouse
 * events, and judges the result by the colour of single window pixels. Test points are given in
 * reference units from the frame's centre, and one pair of helpers turns them into pixels and
 * reads them back. A pixel shows the last drawn frame, so a step has to come between a change and
 * the check on it. One test covers stacked pop-ups and the tinted blocker, the other a swipe
 * between pages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "DisplayWindowTest.h"
#include "WindowTest.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/util/PngReader.h"
#include "framework/ui/UIFrame.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UISettings.h"
#include "framework/ui/scroll/UIScrollSnap.h"
#include "support/TempDir.h"

using namespace engine;
using namespace Tessarine::UIFramework;
using Tessarine::UIFramework::ScrollExtensions::UIScrollSnap;

namespace {

// The three screens add no behaviour; their distinct types are what Open, Close, IsOpen and
// IsVisible select a screen by.
class BigPopup : public UIScreen<> {};
class SmallPopup : public UIScreen<> {};
class PagesPanel : public UIScreen<> {};

const Color kBackground{0.2f, 0.6f, 0.9f, 1};
const Color kBig{1, 0.9f, 0.2f, 1};
const Color kSmall{0.9f, 0.2f, 0.3f, 1};
// Each page is strongest in a different channel, so one pixel at the centre tells which page is
// showing.
const Color kPage[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.9f, 0.3f, 1}, {0.3f, 0.3f, 0.9f, 1}};

// A template: an inactive box of the given size (reference pixels) at the frame's centre.
template <class T>
GameObject* BoxTemplate(const std::string& name, Vector2 size, Color color) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<T>();
  RectTransform* rect = RectTransform::Of(object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  object->AddComponent<Image>()->SetColor(color);
  object->SetActive(false);
  return object;
}

// The frame in a real window under a display.
class WindowOnDisplayFrameTest : public DisplayWindowTest {
 protected:
  void SetUp() override {
    DisplayWindowTest::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = kBackground;
  }

  UIFrame* BuildFrame() {
    auto settings = std::make_shared<UISettings>();
    LayerInfo panels{.Name = "Panels", .LayerType = LayerType::Panel, .Screens = {}};
    // Alpha 0 keeps the full-size panel from tinting the pages placed on it.
    panels.Screens.push_back({.Template = BoxTemplate<PagesPanel>("Pages", {1080, 1920}, {1, 1, 1, 0})});
    LayerInfo popups{.Name = "Popups", .LayerType = LayerType::Popup, .Screens = {}};
    // Only the big pop-up sets CloseWithBgClick, and the blocker test relies on that difference.
    popups.Screens.push_back({.Template = BoxTemplate<BigPopup>("Big", {900, 1200}, kBig), .CloseWithBgClick = true});
    popups.Screens.push_back({.Template = BoxTemplate<SmallPopup>("Small", {500, 500}, kSmall)});
    settings->layers = {panels, popups};
    UIFrame* frame = settings->BuildUIFrame();
    frame->Initialize(nullptr);
    return frame;
  }

  // Window pixel (from the top-left) of a point in the frame's reference units from its centre.
  static std::pair<int, int> Pixel(Vector2 fromCentre) {
    // With the 360 x 640 window the factor is 1/3, so {0, 450} becomes 320 - 150 = 170 and the
    // pixel is (180, 170); y is subtracted because window rows count downwards.
    float f = static_cast<float>(kWidth) / 1080.f;
    return {kWidth / 2 + static_cast<int>(fromCentre.x * f), kHeight / 2 - static_cast<int>(fromCentre.y * f)};
  }
  Color At(Vector2 fromCentre) {
    auto [x, y] = Pixel(fromCentre);
    return window.ReadPixels().At(x, y);
  }
  // Press and release each get their own pump and step, so the UI sees them in separate frames. A
  // failed assertion here ends only this helper, not the calling test.
  void ClickAt(int x, int y) {
    PushMouseButton(true, x, y);
    ASSERT_TRUE(window.PumpEvents());
    Step();
    PushMouseButton(false, x, y);
    ASSERT_TRUE(window.PumpEvents());
    Step();
  }
  // A quarter of each channel is what remains under a black tint of 0.75 opacity.
  static Color Dimmed(Color c) { return {c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, 1}; }
};

TEST_F(WindowOnDisplayFrameTest, TheTintedBlockerLiesBetweenTwoPopups) {
  UIFrame* frame = BuildFrame();
  frame->Open<BigPopup>();
  frame->Open<SmallPopup>();
  Step();
  EXPECT_FLOAT_EQ(frame->MainCanvas()->scaleFactor(), 1.f / 3.f) << "1080 x 1920 expanded onto 360 x 640";
  EXPECT_TRUE(ColorNear(At({0, 0}), kSmall)) << "the newest pop-up is untinted";
  // 450 lies beyond the small box's half-height of 250 but within the big one's 600; 800 is
  // outside both.
  EXPECT_TRUE(ColorNear(At({0, 450}), Dimmed(kBig))) << "the older one lies under the blocker";
  EXPECT_TRUE(ColorNear(At({0, 800}), Dimmed(kBackground))) << "the blocker covers the whole layer";
  TempDir dir;
  std::string path = dir.str() + "/frame.png";
  ASSERT_TRUE(window.Screenshot(path));
  if (const char* keep = std::getenv("ORBILUNE_SHOTS")) window.Screenshot(std::string(keep) + "/frame_popups.png");
  std::optional<PixelImage> shot = PngReader::Read(path);
  ASSERT_TRUE(shot.has_value());
  auto [x, y] = Pixel({0, 450});
  EXPECT_TRUE(ColorNear(shot->At(x, y), Dimmed(kBig)));

  // A click on the tinted background closes nothing: the small pop-up does not close that way.
  auto [bx, by] = Pixel({0, 800});
  ClickAt(bx, by);
  EXPECT_TRUE(frame->IsOpen<SmallPopup>());
  frame->Close<SmallPopup>();
  Step();
  EXPECT_TRUE(ColorNear(At({0, 0}), kBig)) << "the blocker stepped under the big pop-up";
  // The same point that closed nothing before now belongs to the big pop-up's background.
  ClickAt(bx, by);
  EXPECT_FALSE(frame->IsVisible<BigPopup>()) << "the big pop-up closes on a background click";
  EXPECT_TRUE(ColorNear(At({0, 800}), kBackground));
}

TEST_F(WindowOnDisplayFrameTest, ADragSettlesOnTheNextPanel) {
  UIFrame* frame = BuildFrame();
  PagesPanel* pages = frame->Open<PagesPanel>();
  ASSERT_NE(pages, nullptr);
  GameObject* view = GameObject::Create("View", pages->gameObject());
  RectTransform::Of(view)->SetSizeDelta({900, 600});
  view->AddComponent<Image>()->SetColor({0, 0, 0, 0.2f});
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetVertical(false);
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  GameObject* content = GameObject::Create("Content", view);
  scroll->SetContent(RectTransform::Of(content));
  for (int i = 0; i < 3; ++i) {
    GameObject* page = GameObject::Create("Page" + std::to_string(i), content);
    page->AddComponent<Image>()->SetColor(kPage[i]);
  }
  auto* snap = view->AddComponent<UIScrollSnap>();
  // The pages get no size or position of their own here; the item size is set and all three exist
  // before Initialize runs.
  snap->contentItemSize = {900, 600};
  snap->Initialize(0);
  Step();
  EXPECT_TRUE(ColorNear(At({0, 0}), kPage[0]));

  // A swipe to the left, released while still moving.
  std::vector<Vector2> points;
  // The pointer goes from x = 260 to 100 in steps of 40: 160 pixels, or 480 reference units, just
  // over half of a 900-unit page.
  for (int i = 0; i <= 4; ++i) points.push_back({260.f - 40.f * static_cast<float>(i), 320});
  DragThrough(window, app(), points);
  StepSeconds(1.5);
  EXPECT_EQ(snap->CurrentPanel, 1);
  EXPECT_NEAR(snap->Displacement(1).x, 0, 2);
  EXPECT_TRUE(ColorNear(At({0, 0}), kPage[1])) << "the second panel fills the view";
  if (const char* keep = std::getenv("ORBILUNE_SHOTS")) window.Screenshot(std::string(keep) + "/frame_snap.png");
}

}  // namespace
