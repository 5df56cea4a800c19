/*
 * Checks the scroll snap against a real canvas, scroll view and content built in code, with frames
 * stepped by hand. A test builds a view through the fixture, sets the options it needs, calls
 * Initialize with a starting panel, then drives the snap by drag handlers or panel calls and reads
 * back positions, targets and logged errors. Most numbers follow from one layout: a 1000 wide view
 * whose five panels stand 400 apart in a content 2000 wide.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "framework/ui/scroll/UIScrollSnap.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tessarine::UIFramework::ScrollExtensions::UIScrollSnap;

class UIScrollSnapTest : public EngineTest {
 protected:
  // A view of the given size with `panels` children in its content; the snap is not yet initialised.
  UIScrollSnap* MakeView(Vector2 size, int panels, bool horizontal = true) {
    engine::Screen::SetResolution(1920, 1080);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* view = GameObject::Create("View", canvas);
    RectTransform::Of(view)->SetSizeDelta(size);
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    GameObject* content = GameObject::Create("Content", view);
    scroll->SetContent(RectTransform::Of(content));
    for (int i = 0; i < panels; ++i) {
      GameObject* panel = GameObject::Create("Panel" + std::to_string(i), content);
      panel->AddComponent<engine::Image>();
    }
    this->scroll = scroll;
    snap = view->AddComponent<UIScrollSnap>();
    this->content = RectTransform::Of(content);
    return snap;
  }
  // Reads the snap's own Panels list, so the tests call it only after Initialize.
  float PanelX(int i) const { return RectTransform::Of(snap->Panels[static_cast<size_t>(i)])->anchoredPosition().x; }
  // Gives the newest log entry of whatever level, so it has to be read straight after the call
  // under test.
  static std::string LastError() {
    const auto& entries = engine::Log::Entries();
    return entries.empty() ? "" : entries.back().message;
  }
  // A release of the content moving at velocity, as the drag handlers would see it.
  void Release(Vector2 velocity) {
    snap->OnBeginDrag({});
    scroll->SetVelocity(velocity);
    snap->OnEndDrag({});
  }

  // These three point into the view built last; each MakeView call overwrites them, and the
  // fixture never deletes them.
  UIScrollSnap* snap = nullptr;
  RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(UIScrollSnapTest, FivePanelsAreLaidOutAndTheStartingOneCentred) {
  MakeView({1000, 250}, 5);
  snap->Initialize(2);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(PanelX(i), 200 + 400 * i) << i;
  EXPECT_EQ(content->sizeDelta(), (Vector2{2000, 250}));
  // Panel 2 sits at 200 + 400 * 2 = 1000 in the content and the view's centre is at 500, so the
  // content moves by 500 - 1000 = -500.
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -500);
  EXPECT_EQ(snap->CurrentPanel, 2);
  EXPECT_EQ(snap->TargetPanel(), 2);
  EXPECT_EQ(snap->NearestPanel(), 2);
  EXPECT_FLOAT_EQ(snap->Displacement(2).x, 0);
}

TEST_F(UIScrollSnapTest, TheSnapRulePicksThePanelByReleaseDirection) {
  struct Case {
    UIScrollSnap::SnapTarget rule;
    float offset;    // content moved by this from centring panel 2
    float velocity;  // content speed at release (x)
    int expected;
  };
  using R = UIScrollSnap::SnapTarget;
  const Case cases[] = {
      {R::Next, -100, -300, 3},     // moving left, nearest left of centre: on to the next
      {R::Next, 100, -300, 2},      // moving left, nearest right of centre: stays
      {R::Next, 100, 300, 1},       // moving right, nearest right of centre: back
      {R::Previous, 100, -300, 1},  // moving left, nearest right of centre: back
      {R::Previous, -100, 300, 3},
      {R::Nearest, -100, -300, 2},
      {R::Next, -100, 0, 2},  // no speed: nearest under every rule
      {R::Previous, -100, 0, 2},
  };
  for (const Case& c : cases) {
    MakeView({1000, 250}, 5);
    snap->snapTarget = c.rule;
    snap->Initialize(2);
    // Set after Initialize, which places the content itself. An offset of 100 is under half the
    // 400 spacing, so panel 2 stays the nearest in every case.
    content->SetAnchoredPosition({-500 + c.offset, 0});
    Release({c.velocity, 0});
    Step();
    EXPECT_EQ(snap->TargetPanel(), c.expected) << static_cast<int>(c.rule) << " " << c.offset << " " << c.velocity;
  }
}

TEST_F(UIScrollSnapTest, NextAndPreviousStopAtTheEndsUnlessWrapping) {
  for (bool wrap : {false, true}) {
    MakeView({1000, 250}, 5);
    snap->infinitelyScroll = wrap;
    snap->Initialize(4);
    snap->GoToNextPanel();
    EXPECT_EQ(snap->TargetPanel(), wrap ? 0 : 4);
    // The same view is initialised a second time, now at the other end.
    snap->Initialize(0);
    snap->GoToPreviousPanel();
    EXPECT_EQ(snap->TargetPanel(), wrap ? 4 : 0);
  }
}

TEST_F(UIScrollSnapTest, ArrivalIsATenthOfTheViewportWidth) {
  struct Case {
    Vector2 size;
    bool horizontal;
    float threshold;
  };
  // The second view scrolls vertically and is 1000 high, yet its threshold is 60, a tenth of its
  // width of 600; a threshold taken along the scroll axis would be 100.
  for (Case c : {Case{{1000, 250}, true, 100}, Case{{600, 1000}, false, 60}}) {
    MakeView(c.size, 5, c.horizontal);
    snap->Initialize(0);
    int changed = 0;
    int changing = 0;
    snap->OnPanelChanged.push_back([&] { ++changed; });
    snap->OnPanelChanging.push_back([&] { ++changing; });
    snap->GoToPanel(1);
    float lastDistance = 0;
    for (int frame = 0; frame < 120 && changed == 0; ++frame) {
      // Measured before the step, so when the loop ends on arrival it holds the distance one frame
      // earlier. The 120 frame limit ends the loop if the panel never arrives.
      lastDistance = snap->Displacement(1).Magnitude();
      Step();
    }
    ASSERT_EQ(changed, 1);
    EXPECT_GT(changing, 0);
    float atArrival = snap->Displacement(1).Magnitude();
    EXPECT_LT(atArrival, c.threshold);
    EXPECT_GE(lastDistance, c.threshold) << "the frame before was still outside";
    EXPECT_EQ(snap->CurrentPanel, 1);
    Step(30);
    EXPECT_EQ(changed, 1) << "reported once";
  }
}

TEST_F(UIScrollSnapTest, TheGlideCoversAShareOfTheRestEachFrame) {
  struct Case {
    float timeScale;  // the virtual frame is 1/60 s
    float share;
  };
  // The share is ten times the scaled frame time, capped at the whole rest: 0.96 / 60 = 0.016 s
  // gives 0.16, 6 / 60 = 0.1 s gives 1, and 9 / 60 = 0.15 s would give 1.5 but stays at 1.
  for (Case c : {Case{0.96f, 0.16f}, Case{6.0f, 1.0f}, Case{9.0f, 1.0f}}) {
    MakeView({1000, 250}, 5);
    snap->Initialize(2);
    snap->GoToPanel(3);
    engine::Time::SetTimeScale(c.timeScale);
    float before = content->anchoredPosition().x;
    Step();
    float after = content->anchoredPosition().x;
    engine::Time::SetTimeScale(1);
    // Centring panel 3 needs 500 - 1400 = -900, so the quotient is the part of the remaining way
    // covered in this one frame.
    EXPECT_NEAR((after - before) / (-900 - before), c.share, 1e-3) << c.timeScale;
  }
}

TEST_F(UIScrollSnapTest, AddAndRemoveCheckTheirBounds) {
  MakeView({1000, 250}, 0);
  GameObject* templ = GameObject::Create("Template");
  EXPECT_NE(snap->Add(templ, 7), nullptr) << "any index on an empty content";
  snap->RemoveFromBack();
  EXPECT_EQ(snap->NumberOfPanels(), 1) << "nothing captured yet";

  MakeView({1000, 250}, 3);
  snap->Initialize(0);
  // An index equal to the panel count appends. The count is then 4, so Add accepts 0 to 4 while
  // Remove accepts only 0 to 3.
  GameObject* appended = snap->Add(templ, 3);
  ASSERT_NE(appended, nullptr);
  EXPECT_EQ(appended->transform().GetSiblingIndex(), 3);
  EXPECT_EQ(snap->Add(templ, 5), nullptr);
  EXPECT_EQ(LastError(), "[SimpleScrollSnap] Index must be an integer from 0 to 4.");
  EXPECT_EQ(snap->Add(templ, -1), nullptr);

  snap->Remove(4);
  EXPECT_EQ(LastError(), "[SimpleScrollSnap] Index must be an integer from 0 to 3.");
  snap->Remove(0);
  EXPECT_EQ(snap->NumberOfPanels(), 3) << "removed at once";

  MakeView({1000, 250}, 0);
  snap->RemoveFromBack();
  EXPECT_EQ(LastError(), "[SimpleScrollSnap] There are no panels to remove.");
}

TEST_F(UIScrollSnapTest, WrappingMovesPanelsAroundTheEnds) {
  MakeView({1000, 250}, 5);
  snap->infinitelyScroll = true;
  snap->Initialize(0);
  // The forced wrap found panel 4 over half the content away on the right and moved it round.
  EXPECT_FLOAT_EQ(PanelX(4), 1800 - 2000);
  EXPECT_FLOAT_EQ(PanelX(3), 1400);
  snap->GoToPreviousPanel();
  EXPECT_EQ(snap->TargetPanel(), 4);
  StepSeconds(1);
  EXPECT_EQ(snap->CurrentPanel, 4);
  EXPECT_NEAR(snap->Displacement(4).x, 0, 1);
}

}  // namespace
