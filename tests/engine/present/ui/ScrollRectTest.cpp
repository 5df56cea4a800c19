#include "engine/present/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "engine/present/ui/PagedScrollView.h"
#include "engine/present/ui/UIEvents.h"

using namespace engine;

namespace {

// A 400x400 viewport at the canvas centre.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    viewport = Box("Scroll", canvasObject, {}, {400, 400});
    viewport->gameObject()->AddComponent<Image>();
    scroll = viewport->gameObject()->AddComponent<ScrollRect>();
  }

  // Content pinned at the viewport's top-left corner.
  RectTransform* Content(Vector2 size) {
    RectTransform* content = Box("Content", viewport->gameObject(), {}, size);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    return content;
  }

  RectTransform* viewport = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentEnds) {
  RectTransform* content = Content({1200, 1000});
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // showing the top

  scroll->SetNormalizedPosition({0.5f, 0});
  EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowsDownAndStopsAtTheEnd) {
  RectTransform* content = Content({400, 2000});
  scroll->SetHorizontal(false);
  std::vector<float> seen;
  scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
  scroll->SetVelocity({0, 1000});
  Step();
  float firstFrame = content->anchoredPosition().y;
  EXPECT_GT(firstFrame, 0);
  EXPECT_LT(scroll->velocity().y, 1000);
  StepSeconds(1);
  float later = content->anchoredPosition().y;
  EXPECT_GT(later, firstFrame);
  EXPECT_LT(scroll->velocity().y, 200);
  EXPECT_FALSE(seen.empty());
  EXPECT_LT(seen.back(), 1);

  scroll->SetVelocity({0, 50000});  // far past the end: clamped, and the glide ends there
  StepSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-2);
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndLeavesItsSpeedBehind) {
  RectTransform* content = Content({400, 2000});
  for (int i = 0; i <= 10; ++i) {
    Vector2 p = ScreenPoint({0, static_cast<float>(i * 20)});
    i == 0 ? (void)UIEvents::PointerDown(p) : UIEvents::Drag(p);
    Step();
  }
  EXPECT_TRUE(scroll->isDragging());
  UIEvents::PointerUp(ScreenPoint({0, 200}));
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
  EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3);  // pinned: the content is no wider than the view
  EXPECT_GT(scroll->velocity().y, 300);  // about 20 px a frame at 60 frames a second
  Step();
  EXPECT_GT(content->anchoredPosition().y, 200);
}

TEST_F(ScrollRectTest, APositionSetBeyondAnEndStaysUntilTheNextDrag) {
  RectTransform* content = Content({400, 2000});
  scroll->SetHorizontal(false);
  scroll->SetVerticalNormalizedPosition(-2);  // by default pulled back to the end
  StepSeconds(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  scroll->SetKeepsOutsidePositions(true);
  scroll->SetVerticalNormalizedPosition(-2);  // two content-heights below the bottom
  StepSeconds(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), -2, 1e-4);
  EXPECT_NEAR(content->anchoredPosition().y, 1600 * 3, 1e-2);

  scroll->SetVerticalNormalizedPosition(0.5f);  // inside again: clamped as ever
  StepSeconds(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);

  scroll->SetVerticalNormalizedPosition(3);
  for (int i = 0; i <= 10; ++i) {
    Vector2 p = ScreenPoint({0, static_cast<float>(-i * 5)});
    i == 0 ? (void)UIEvents::PointerDown(p) : UIEvents::Drag(p);
    Step();
  }
  UIEvents::PointerUp(ScreenPoint({0, -50}));
  StepSeconds(2);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // a drag brings it back within the ends
}

class PagedScrollViewTest : public ScrollRectTest {
 protected:
  void SetUp() override {
    ScrollRectTest::SetUp();
    Content({1600, 400});
    for (int i = 0; i < 4; ++i) Box("Page" + std::to_string(i), scroll->content()->gameObject(), {}, {400, 400});
    scroll->SetVertical(false);
    paged = viewport->gameObject()->AddComponent<PagedScrollView>();
    paged->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
  }

  PagedScrollView* paged = nullptr;
  std::vector<int> changes;
};

TEST_F(PagedScrollViewTest, SnapGlidesToThePageOverItsDuration) {
  EXPECT_EQ(paged->pageCount(), 4);
  paged->SnapTo(2, 0.5f);
  StepSeconds(0.25);
  EXPECT_TRUE(paged->isSnapping());
  EXPECT_GT(paged->pagePosition(), 1);  // eased: past half way at half the time
  EXPECT_LT(paged->pagePosition(), 2);
  EXPECT_TRUE(changes.empty());
  StepSeconds(0.3);
  EXPECT_FALSE(paged->isSnapping());
  EXPECT_EQ(paged->currentPage(), 2);
  EXPECT_NEAR(scroll->content()->anchoredPosition().x, -800, 1e-2);
  EXPECT_EQ(changes, std::vector<int>{2});

  paged->SnapTo(9, 0);  // clamped to the last page, at once
  EXPECT_EQ(paged->currentPage(), 3);
  EXPECT_EQ(changes, (std::vector<int>{2, 3}));
}

TEST_F(PagedScrollViewTest, ReleaseSnapsToTheNearestPageOrTheNextOnASwipe) {
  // A slow drag of 150 px to the left: not far enough for the next page.
  UIEvents::PointerDown(ScreenPoint({0, 0}));
  for (int i = 1; i <= 30; ++i) {
    UIEvents::Drag(ScreenPoint({-5.f * i, 0}));
    Step();
  }
  Step(10);  // the finger rests: the speed dies down
  UIEvents::PointerUp(ScreenPoint({-150, 0}));
  StepSeconds(0.5);
  EXPECT_EQ(paged->currentPage(), 0);
  EXPECT_NEAR(paged->pagePosition(), 0, 1e-3);

  // A quick flick of the same length turns the page.
  UIEvents::PointerDown(ScreenPoint({0, 0}));
  for (int i = 1; i <= 3; ++i) {
    UIEvents::Drag(ScreenPoint({-50.f * i, 0}));
    Step();
  }
  UIEvents::PointerUp(ScreenPoint({-150, 0}));
  StepSeconds(0.5);
  EXPECT_EQ(paged->currentPage(), 1);
  EXPECT_EQ(changes, std::vector<int>{1});
}

}  // namespace
