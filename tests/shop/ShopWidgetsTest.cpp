/*
 * Builds small object trees for the shop widgets, steps frames and reads back what changed:
 * whether an object is active, its alpha, position, size or text. SetUp installs a fake publisher
 * SDK and keeps a pointer to it, so that a test can switch store purchases off. Dots builds a
 * paged view with its row of dots and leaves the view in paged, where a second call replaces it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/PagedScrollView.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UiTest.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/present/ui/LayoutElement.h"
#include "shop/HideForChina.h"
#include "shop/LayoutElementWH.h"
#include "shop/ScrollSnapDots.h"
#include "shop/ScrollToValue.h"
#include "shop/ShowFps.h"

using namespace engine;

namespace {

// The shop's small widgets on a canvas of their own.
class ShopWidgetsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Install takes ownership of the fake; sdk only borrows it.
    sdk = PublisherSdk::Install(std::make_unique<FakePublisherSdk>());
  }
  // A snapping view of `pages` pages of 400 and a row holding the dot template.
  ScrollSnapDots* Dots(int pages) {
    RectTransform* viewport = Box("Scroll", canvasObject, {}, {400, 400});
    viewport->gameObject()->AddComponent<Image>();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("Content", viewport->gameObject(), {}, {400.f * static_cast<float>(pages), 400});
    // Anchored and pivoted at the top left, the content extends to the right from the viewport's
    // left edge, 1200 wide for three pages.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    for (int i = 0; i < pages; ++i) Box("Page" + std::to_string(i), content->gameObject(), {}, {400, 400});
    paged = viewport->gameObject()->AddComponent<PagedScrollView>();
    GameObject* row = Box("Dots", canvasObject, {0, -250}, {300, 40})->gameObject();
    auto* dots = row->AddComponent<ScrollSnapDots>();
    dots->scrollSnap = paged;
    // The template is the row's first child, at sibling index 0, so the dots made from it are
    // expected from index 1 on.
    dots->DotPref = ImageBox("DotPref", row, {}, {20, 20})->gameObject();
    return dots;
  }
  static float AlphaOf(const Ref<GameObject>& dot) { return dot->GetComponent<Image>()->alpha(); }

  FakePublisherSdk* sdk = nullptr;
  PagedScrollView* paged = nullptr;
};

TEST_F(ShopWidgetsTest, HideForChinaHidesItsObjectOnlyWithoutStorePurchases) {
  for (bool store : {true, false}) {
    SCOPED_TRACE(store);
    sdk->storeEnabled = store;
    // A fresh row for each case, so that a row hidden in one cannot affect the next.
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<HideForChina>();
    Step();
    EXPECT_EQ(row->activeSelf(), store);
  }
}

TEST_F(ShopWidgetsTest, SnapDotsOnePerPageTheCurrentOneOpaque) {
  ScrollSnapDots* dots = Dots(3);
  StepSeconds(0.05);
  EXPECT_TRUE(dots->dots.empty()) << "the dots wait a tenth of a second for the pages";
  // With the 0.05 seconds before, this makes 0.15, past the tenth of a second the dots wait.
  StepSeconds(0.1);
  ASSERT_EQ(dots->dots.size(), 3u);
  EXPECT_FALSE(dots->DotPref->activeSelf()) << "the template is hidden";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dots->dots[static_cast<size_t>(i)]->transform().GetSiblingIndex(), i + 1) << "beside the template";
  }
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(AlphaOf(dots->dots[0]), ScrollSnapDots::kCurrentAlpha);
  EXPECT_FLOAT_EQ(AlphaOf(dots->dots[1]), ScrollSnapDots::kOtherAlpha);
  paged->SnapTo(2, 0);
  Step();
  // Reads the alpha 0.05 seconds into the fade; the 0.1 seconds added below must bring it to its
  // end.
  StepSeconds(0.05);
  const float halfway = AlphaOf(dots->dots[2]);
  EXPECT_GT(halfway, ScrollSnapDots::kOtherAlpha);
  EXPECT_LT(halfway, ScrollSnapDots::kCurrentAlpha) << "a fade, not a jump";
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(AlphaOf(dots->dots[2]), ScrollSnapDots::kCurrentAlpha);
  EXPECT_FLOAT_EQ(AlphaOf(dots->dots[0]), ScrollSnapDots::kOtherAlpha);
}

TEST_F(ShopWidgetsTest, SnapDotsOfOnePageOrNoPage) {
  ScrollSnapDots* one = Dots(1);
  StepSeconds(0.2);
  EXPECT_TRUE(one->dots.empty()) << "one page needs no dots";
  EXPECT_TRUE(one->DotPref->activeSelf());
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  Ref<GameObject> row = Dots(0)->gameObject();
  StepSeconds(0.2);
  EXPECT_FALSE(row) << "a view with no page loses its dots' row";
}

TEST_F(ShopWidgetsTest, ScrollToValueGlidesToZeroAtStartAndToTheValueAsked) {
  GameObject* list = GameObject::Create("List");
  list->transform().SetPosition({3, 500, 0});
  auto* scroll = list->AddComponent<ScrollToValue>();
  Step();
  // Lands inside the glide from 500 to 0; the next 0.15 seconds make 0.25 in all, by which it must
  // have arrived.
  StepSeconds(0.1);
  EXPECT_GT(list->transform().position().y, 0);
  EXPECT_LT(list->transform().position().y, 500);
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(list->transform().position().y, 0);
  EXPECT_FLOAT_EQ(list->transform().position().x, 3) << "only the height moves";
  scroll->ScrollTo(-240);
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(list->transform().position().y, -240);
}

TEST_F(ShopWidgetsTest, ShowFpsSmoothsTheFrameTimeAndRoundsUp) {
  GameObject* go = GameObject::Create("Fps");
  auto* label = go->AddComponent<Text>();
  auto* fps = go->AddComponent<ShowFps>();
  Step();
  const float frame = Time::unscaledDeltaTime();
  ASSERT_GT(frame, 0);
  // The average starts at 0 and has had one update, so it must be one smoothing step towards the
  // frame time.
  EXPECT_NEAR(fps->deltaTime, frame * ShowFps::kSmoothing, 1e-6) << "a tenth of the way from 0";
  EXPECT_EQ(label->text(), std::to_string(static_cast<int>(std::ceil(1.0f / fps->deltaTime))));
  StepSeconds(5);
  // If each frame closes a tenth of the gap, it takes 44 frames to get within 1 percent (0.9^44 is
  // about 0.0097), hence the long wait.
  EXPECT_NEAR(fps->deltaTime, frame, frame * 0.01f);
  EXPECT_EQ(label->text(), std::to_string(static_cast<int>(std::ceil(1.0f / fps->deltaTime))));
  const int shown = std::stoi(label->text());
  // The average nears the frame time from below, so the rate shown stays slightly high: at 60
  // frames a second, 60.01 rounds up to 61, hence the allowance of one.
  const int rate = static_cast<int>(std::lround(1.0f / frame));
  EXPECT_GE(shown, rate) << "rounded up";
  EXPECT_LE(shown, rate + 1);
}

TEST_F(ShopWidgetsTest, LayoutElementWHSetsTheHeightJustAfterStart) {
  RectTransform* box = Box("View", canvasObject, {}, {300, 200});
  auto* element = box->gameObject()->AddComponent<LayoutElement>();
  auto* fixed = box->gameObject()->AddComponent<LayoutElementWH>();
  EXPECT_EQ(fixed->fixH, 1200) << "the default";
  // Set before the first step, so that the widget starts with 900 instead of its default.
  fixed->fixH = 900;
  Step();
  EXPECT_FALSE(element->Fixes(1)) << "not in the frame it starts";
  StepSeconds(LayoutElementWH::kDelay * 2);
  EXPECT_FLOAT_EQ(element->preferredHeight(), 900);
  EXPECT_FLOAT_EQ(box->size().y, 900);

  // Without a layout element nothing is set, and the log says so once.
  Log::Clear();
  RectTransform* bare = Box("Bare", canvasObject, {}, {300, 200});
  bare->gameObject()->AddComponent<LayoutElementWH>();
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(bare->size().y, 200);
  EXPECT_EQ(Log::Count("has no layout element"), 1);
}

}  // namespace
