/*
 * Checks how canvases take pointer input, scale to the screen and sort by named layers. Raycasts
 * and clicks go through UIEvents, which picks the topmost canvas whose raycaster is on and passes
 * the press to the handlers on the object hit. The scaling and layer tests set a value and read
 * the result back directly, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/present/anim/SortingLayer.h"
#include "engine/present/ui/GraphicRaycaster.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/UIEvents.h"
#include "UiTest.h"

namespace {

using engine::Canvas;

class CanvasSetupTest : public UiTest {};

// Counts presses on the object it is attached to. UIEvents reaches it through the
// IPointerDownHandler interface, so no registration is needed.
struct DownCounter : engine::Component, engine::IPointerDownHandler {
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
};

TEST_F(CanvasSetupTest, ASwitchedOffRaycasterLetsThePointerThroughToTheCanvasBelow) {
  engine::Image* below = ImageBox("Below", canvasObject, {}, {400, 400});
  engine::GameObject* topObject = engine::GameObject::Create("Top");
  auto* top = topObject->AddComponent<Canvas>();
  top->SetReferenceResolution({1080, 1920});
  // The order of 5 puts this canvas in front of the fixture's canvas. Both images are 400x400 and
  // centred, so one point hits either of them.
  top->SetSortingOrder(5);
  auto* raycaster = topObject->AddComponent<engine::GraphicRaycaster>();
  engine::Image* cover = ImageBox("Cover", topObject, {}, {400, 400});
  auto* counter = cover->gameObject()->AddComponent<DownCounter>();
  engine::Vector2 centre = ScreenPoint({0, 0});

  EXPECT_EQ(engine::UIEvents::Raycast(centre), cover->gameObject());
  engine::UIEvents::Click(centre);
  EXPECT_EQ(counter->downs, 1) << "a press on an image reaches its pointer-down handler";
  // Only the raycaster is switched off; the cover itself stays active. The ray then falls to the
  // image below, and the cover's counter stays at 1 after another click.
  raycaster->SetEnabled(false);
  EXPECT_EQ(engine::UIEvents::Raycast(centre), below->gameObject());
  engine::UIEvents::Click(centre);
  EXPECT_EQ(counter->downs, 1);
  raycaster->SetEnabled(true);
  EXPECT_EQ(engine::UIEvents::Raycast(centre), cover->gameObject());
}

TEST_F(CanvasSetupTest, ScreenMatchModesMeetTheReference) {
  struct Case {
    Canvas::ScreenMatchMode mode;
    int width, height;
    float factor;
  };
  using M = Canvas::ScreenMatchMode;
  // The factors are screen size over the 1080x1920 reference, per axis. Expand takes the smaller
  // ratio: 1080x1080 gives 1 and 0.5625, so 0.5625. Shrink takes the larger, here 1. Matching by
  // width gives 540 / 1080 = 0.5 and leaves the height out.
  const Case cases[] = {
      {M::Expand, 1080, 1080, 1080.f / 1920.f},  // all of the reference stays on screen
      {M::Expand, 540, 1920, 0.5f},
      {M::Shrink, 1080, 1080, 1.f},
      {M::MatchWidthOrHeight, 540, 1920, 0.5f},  // match 0: by width
  };
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    canvas->SetScreenMatchMode(c.mode);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor) << static_cast<int>(c.mode) << " " << c.width << "x" << c.height;
  }
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100);
  canvas->SetReferencePixelsPerUnit(-1);
  EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), 100) << "refused";
}

TEST_F(CanvasSetupTest, NamedSortingAndRenderLayers) {
  EXPECT_EQ(engine::SortingLayer::NameToID("Default"), 0);
  int ui = engine::SortingLayer::NameToID("UI");
  EXPECT_GT(ui, 0);
  EXPECT_EQ(engine::SortingLayer::IDToName(ui), "UI");
  // An unknown sorting layer gives 0, the same id as Default, so the id alone does not tell
  // whether a name exists. LayerMask differs: it gives -1 for an unknown name.
  EXPECT_EQ(engine::SortingLayer::NameToID("Nowhere"), 0);
  int fx = engine::SortingLayer::Add("Effects");
  EXPECT_EQ(engine::SortingLayer::Add("Effects"), fx) << "ids stay";
  EXPECT_EQ(engine::SortingLayer::NameToID("Effects"), fx);

  // Name and id are two views of one setting: setting either one changes what the other reads.
  canvas->SetSortingLayerName("UI");
  EXPECT_EQ(canvas->sortingLayerID(), ui);
  canvas->SetSortingLayerID(fx);
  EXPECT_EQ(canvas->sortingLayerName(), "Effects");

  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_FALSE(engine::LayerMask::SetLayerName(5, "Mine")) << "built-in names stay";
  EXPECT_TRUE(engine::LayerMask::SetLayerName(8, "Board"));
  EXPECT_EQ(engine::LayerMask::LayerToName(8), "Board");
  // The unknown name adds no bit, and the other two give 32 + 256 = 288.
  EXPECT_EQ(engine::LayerMask::GetMask({"UI", "Board", "Nowhere"}), (1 << 5) | (1 << 8));
}

}  // namespace
