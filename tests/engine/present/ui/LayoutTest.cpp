/*
 * Places boxes with the vertical, horizontal and grid layout groups and compares their world
 * rectangles with positions worked out by hand. Some tests call LayoutRebuild for an immediate
 * result; others change something and Step, to see whether the group notices by itself. The panels
 * are centred on the canvas, so coordinates run from its middle, with y upwards. The later tests
 * check which changes make a group lay out again and which leave a moved child where it is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "UiTest.h"
#include "engine/present/ui/ContentSizeFitter.h"
#include "engine/present/ui/GridLayoutGroup.h"
#include "engine/present/ui/HorizontalLayoutGroup.h"
#include "engine/present/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class LayoutTest : public UiTest {
 protected:
  // A 400x600 panel at the canvas centre: its top-left corner is at canvas (-200, 300).
  RectTransform* Panel() { return Box("Panel", canvasObject, {}, {400, 600}); }

  // The children start centred in the parent, so a top-left position matches only once a layout
  // has placed them.
  std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(Box("Item" + std::to_string(i), parent->gameObject(), {}, size));
    return out;
  }

  // One change and the position it should lead to. The changes are lambdas that capture the test's
  // locals by reference, which is fine because they run before ExpectEachCase returns.
  struct Case {
    const char* name;
    std::function<void()> change;
    Vector2 topLeft;  // of the watched box after the next frame
  };
  // Each change in turn, with inTheSameFrame after it, then a frame.
  void ExpectEachCase(RectTransform* watched, std::initializer_list<Case> cases,
                      const std::function<void()>& inTheSameFrame = [] {}) {
    // The cases build on each other: each starts from the layout the previous one left, so moving
    // or removing one changes the expected positions of those after it.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      c.change();
      inTheSameFrame();
      Step();
      Rect r = watched->GetWorldRect();
      EXPECT_NEAR(r.x, c.topLeft.x, 1e-3);
      EXPECT_NEAR(r.y + r.height, c.topLeft.y, 1e-3);
    }
  }
};

// Compares the top-left corner, since the rectangle itself is stored from its bottom edge: top is
// y plus height.
void ExpectTopLeft(RectTransform* rt, Vector2 topLeft, Vector2 size) {
  Rect r = rt->GetWorldRect();
  EXPECT_NEAR(r.x, topLeft.x, 1e-3);
  EXPECT_NEAR(r.y + r.height, topLeft.y, 1e-3);
  EXPECT_NEAR(r.width, size.x, 1e-3);
  EXPECT_NEAR(r.height, size.y, 1e-3);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  RectTransform* panel = Panel();
  auto* layout = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({.left = 10, .right = 10, .top = 20, .bottom = 0});
  layout->SetSpacing(5);
  std::vector<RectTransform*> items = Children(panel, 3, {100, 50});
  items[1]->gameObject()->SetActive(false);  // inactive children take no room
  // The left padding puts x at -200 + 10 = -190, and the top padding puts the first top at 300 -
  // 20 = 280. The inactive box costs neither height nor spacing, so the next one is at 280 - 50 -
  // 5 = 225.
  layout->LayoutRebuild();
  ExpectTopLeft(items[0], {-190, 280}, {100, 50});
  ExpectTopLeft(items[2], {-190, 225}, {100, 50});

  layout->SetChildAlignment(TextAnchor::LowerCenter);
  layout->LayoutRebuild();
  // 105 of the 580 inner height used: the block sits at the bottom, centred across.
  ExpectTopLeft(items[0], {-50, -300 + 105}, {100, 50});
}

TEST_F(LayoutTest, ControlledChildrenShareTheRowAndFillItsHeight) {
  RectTransform* panel = Panel();
  auto* layout = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(20);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  std::vector<RectTransform*> items = Children(panel, 3, {10, 10});
  layout->LayoutRebuild();
  // Two gaps of 20 leave 360 for three children, 120 each, with left edges at -200, -60 and 80.
  // The children's own 10x10 size plays no part.
  float width = (400 - 40) / 3.f;
  for (int i = 0; i < 3; ++i) ExpectTopLeft(items[i], {-200 + i * (width + 20), 300}, {width, 600});
}

TEST_F(LayoutTest, GridFillsRowsByColumnCount) {
  RectTransform* panel = Panel();
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 80});
  grid->SetSpacing({10, 20});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  std::vector<RectTransform*> items = Children(panel, 5, {1, 1});
  // A cell plus spacing is 110 wide and 100 high. Item 2 is at -200 + 2 * 110 = 20 in the first
  // row; item 4 opens the second column of the second row, at -200 + 110 = -90 and 300 - 100 =
  // 200.
  grid->LayoutRebuild();
  ExpectTopLeft(items[0], {-200, 300}, {100, 80});
  ExpectTopLeft(items[2], {20, 300}, {100, 80});
  ExpectTopLeft(items[4], {-90, 200}, {100, 80});

  grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);  // 3 columns of 110 fit in 400
  // Three cells need 320 with their spacing and a fourth would need 430, more than the 400
  // available.
  EXPECT_EQ(grid->ColumnCount(), 3);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(2);
  // Five children in two rows need 5 / 2 columns, rounded up to 3.
  EXPECT_EQ(grid->ColumnCount(), 3);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListToItsChildren) {
  RectTransform* panel = Panel();
  RectTransform* list = Box("List", panel->gameObject(), {}, {400, 0});
  // Anchored along the parent's top edge with the pivot at the top, the list takes its width from
  // the parent and grows downwards from a fixed upper edge.
  list->SetAnchors({0, 1}, {1, 1});
  list->SetPivot({0.5f, 1});
  list->SetSizeDelta({0, 0});
  list->SetAnchoredPosition({0, 0});
  auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(10);
  layout->SetPadding({.left = 0, .right = 0, .top = 5, .bottom = 5});
  list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Children(list, 4, {100, 50});
  // Rebuilding the group is enough for the fitter to act too: the height is 240 without a frame in
  // between.
  layout->LayoutRebuild();
  EXPECT_NEAR(list->size().y, 5 + 4 * 50 + 3 * 10 + 5, 1e-3);
  EXPECT_NEAR(list->size().x, 400, 1e-3);  // the stretched width stays
}

TEST_F(LayoutTest, LayoutRunsAgainOnlyWhenChildrenChange) {
  RectTransform* panel = Panel();
  auto* layout = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  std::vector<RectTransform*> items = Children(panel, 2, {100, 50});
  Step();
  ExpectTopLeft(items[1], {-200, 250}, {100, 50});

  items[1]->SetAnchoredPosition(items[1]->anchoredPosition() + Vector2{30, 0});  // a tween nudging it
  Step();
  // The nudge survives the frame: moving a child does not count as a reason to lay out, otherwise
  // the group would fight an animation of its children.
  EXPECT_NEAR(items[1]->GetWorldRect().x, -170, 1e-3);

  Children(panel, 1, {100, 50});  // a new child: everything is placed again
  Step();
  EXPECT_NEAR(items[1]->GetWorldRect().x, -200, 1e-3);
  // Three children of 50 without spacing give the 150.
  EXPECT_EQ(layout->PreferredSize().y, 150);
}

TEST_F(LayoutTest, LaterChangesToChildrenOrOwnSizeLayOutAgain) {
  RectTransform* panel = Panel();
  auto* layout = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  std::vector<RectTransform*> items = Children(panel, 3, {100, 50});
  // Switched off at first, so it takes no room until a later case turns it on.
  RectTransform* late = Box("Late", panel->gameObject(), {}, {100, 40});
  late->gameObject()->SetActive(false);
  Step();
  ExpectTopLeft(items[2], {-200, 200}, {100, 50});

  // Tops count down from 300: the resized child gives 300 - 80 - 50 = 170, and switching off the
  // 50 high one gives 220. Once the late box of 40 comes first, the watched one follows at 260.
  // The block is then 40 + 50 + 80 + 50 = 220 high.
  ExpectEachCase(items[2], {
      {"a child resized", [&] { items[0]->SetSizeDelta({100, 80}); }, {-200, 170}},
      {"a child switched off", [&] { items[1]->gameObject()->SetActive(false); }, {-200, 220}},
      {"a child switched on", [&] { items[1]->gameObject()->SetActive(true); }, {-200, 170}},
      {"a child made first", [&] { items[2]->transform().SetAsFirstSibling(); }, {-200, 300}},
      {"a late child switched on first", [&] {
         late->transform().SetAsFirstSibling();
         late->gameObject()->SetActive(true);
       }, {-200, 260}},
      {"the own box resized", [&] {
         layout->SetChildAlignment(TextAnchor::LowerLeft);  // taken at the next reason to lay out
         panel->SetSizeDelta({400, 800});
       }, {-200, -220}},  // the 220 high block sits on the bottom edge at -400
      {"the own box stretched", [&] {
         // Stretched over the canvas height of 1920, the panel's bottom edge is at -960. The
         // block's top is then at -740, and the watched box sits below the 40 high one at -780.
         // The next case doubles the height: -1920 + 220 - 40 = -1740.
         panel->SetAnchors({0.5f, 0}, {0.5f, 1});
         panel->SetSizeDelta({400, 0});
       }, {-200, -780}},
      {"the canvas rescaled", [&] { canvas->SetReferenceResolution({2160, 3840}); }, {-200, -1740}},
  });
}

// The game makes and drops effect objects every frame: a change in the same frame as one is
// still seen, while the children stay where a hand moved them when nothing of the layout changed.
TEST_F(LayoutTest, ChangesInAFrameThatMakesObjectsElsewhereLayOutAgain) {
  RectTransform* holder = Box("Holder", canvasObject, {}, {400, 600});
  RectTransform* panel = Box("Panel", holder->gameObject(), {}, {0, 0});
  panel->SetAnchors({0, 0}, {1, 1});  // the holder's box
  panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  std::vector<RectTransform*> items = Children(panel, 2, {100, 50});
  RectTransform* inner = Box("Inner", items[0]->gameObject(), {}, {10, 10});
  Step();
  ExpectTopLeft(items[1], {-200, 250}, {100, 50});

  // The first two cases keep the nudged x of -170, since neither a moved child nor a resized box
  // inside a child changes this layout. From the resized holder on, x returns to the panel's left
  // edge, which proves that the group placed its children again.
  ExpectEachCase(items[1], {
      {"a child nudged by a tween", [&] {
         items[1]->SetAnchoredPosition(items[1]->anchoredPosition() + Vector2{30, 0});
       }, {-170, 250}},
      {"a box inside a child resized", [&] { inner->SetSizeDelta({20, 20}); }, {-170, 250}},
      {"the holder resized", [&] { holder->SetSizeDelta({400, 800}); }, {-200, 350}},
      {"a child resized", [&] { items[0]->SetSizeDelta({100, 80}); }, {-200, 320}},
      {"a child switched off", [&] { items[0]->gameObject()->SetActive(false); }, {-200, 400}},
      {"a child switched on", [&] { items[0]->gameObject()->SetActive(true); }, {-200, 320}},
      {"the holder moved under a wider box", [&] {
         // The holder now stretches over the 600x1000 box, and the panel with it. The left edge is
         // at -300 and the top at 500, so the watched child comes at 500 - 80 = 420.
         RectTransform* wide = Box("Wide", canvasObject, {}, {600, 1000});
         holder->SetAnchors({0, 0}, {1, 1});
         holder->SetSizeDelta({0, 0});
         holder->transform().SetParent(&wide->transform(), false);
       }, {-300, 420}},
  }, [&] { Box("Effect", canvasObject, {}, {10, 10}); });
}

// With no child to place, the own box still counts: a fitter takes its size back after the box
// above it resized, in a frame that makes an object elsewhere too.
TEST_F(LayoutTest, AFitterWithNoChildrenRefitsWhenTheBoxAboveResizes) {
  RectTransform* holder = Box("Holder", canvasObject, {}, {400, 600});
  RectTransform* list = Box("List", holder->gameObject(), {}, {0, 0});
  list->SetAnchors({0, 0}, {1, 1});
  auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({.left = 0, .right = 0, .top = 5, .bottom = 5});
  list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Step();
  // With no children, the preferred height is just the padding, 5 + 5.
  EXPECT_NEAR(list->size().y, 10, 1e-3);

  // The list is stretched, so its height follows the holder: 200 more above would turn 10 into
  // 210. The fitter has to run again to bring it back to 10, while the width, which it does not
  // fit, stays at the holder's 400.
  holder->SetSizeDelta({400, 800});
  Box("Effect", canvasObject, {}, {10, 10});
  Step();
  EXPECT_NEAR(list->size().y, 10, 1e-3);
  EXPECT_NEAR(list->size().x, 400, 1e-3);
}

}  // namespace
