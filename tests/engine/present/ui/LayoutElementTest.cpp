/*
 * Checks how a LayoutElement's preferred height works on a lone box, inside a VerticalLayoutGroup
 * and next to a ContentSizeFitter. On its own the element sizes its box right away, while in the
 * group and fitter tests the new heights are read after a Step. The tests read world rectangles,
 * whose y is the bottom edge and grows upwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "engine/present/ui/ContentSizeFitter.h"
#include "engine/present/ui/LayoutElement.h"
#include "engine/present/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A 400x600 column whose children fill its width and share its height.
class LayoutElementTest : public UiTest {
 protected:
  // Both axes are controlled, so the children's own sizes do not count: they get the column's
  // width and an equal share of the height left after 10 units of spacing between neighbours.
  VerticalLayoutGroup* Column(RectTransform* panel) {
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    return column;
  }
  static float Height(RectTransform* rt) { return rt->GetWorldRect().height; }
  static float Top(RectTransform* rt) {
    Rect r = rt->GetWorldRect();
    return r.y + r.height;
  }
};

TEST_F(LayoutElementTest, AskedHeightSizesTheBoxAtOnceAndNoneLeavesIt) {
  RectTransform* box = Box("Box", canvasObject, {}, {200, 100});
  auto* element = box->gameObject()->AddComponent<LayoutElement>();
  EXPECT_FALSE(element->Fixes(1));
  // No Step is needed: the box has its new height when the call returns.
  element->SetPreferredHeight(1200);
  EXPECT_FLOAT_EQ(box->size().y, 1200);
  EXPECT_FLOAT_EQ(box->size().x, 200) << "the other axis keeps its size";
  // A negative height means that none is asked for. The element then stops fixing the axis, but
  // the last size stays.
  element->SetPreferredHeight(-5);
  EXPECT_FALSE(element->Fixes(1));
  EXPECT_FLOAT_EQ(box->size().y, 1200) << "dropping the wish does not resize";
}

TEST_F(LayoutElementTest, AChildWithAnAskedHeightKeepsItTheOthersShareTheRest) {
  RectTransform* panel = Box("Panel", canvasObject, {}, {400, 600});
  Column(panel);
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) items.push_back(Box("Item" + std::to_string(i), panel->gameObject(), {}, {50, 50}));
  Step();
  // Two gaps of 10 leave 580 of the 600, so each of the three gets about 193.33.
  for (RectTransform* item : items) EXPECT_NEAR(Height(item), (600.0f - 20) / 3, 1e-3) << "all share at first";

  items[1]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(300);
  Step();
  EXPECT_NEAR(Height(items[1]), 300, 1e-3);
  EXPECT_NEAR(Height(items[0]), 140, 1e-3) << "(600 - 20 - 300) / 2";
  EXPECT_NEAR(Height(items[2]), 140, 1e-3);
  // The panel is centred, so its top is at 300. Going down past 140, 10, 300 and 10 gives -160.
  EXPECT_NEAR(Top(items[2]), 300 - 140 - 10 - 300 - 10, 1e-3) << "placed under the tall one";
  EXPECT_NEAR(items[1]->GetWorldRect().width, 400, 1e-3) << "width is still the column's";
}

TEST_F(LayoutElementTest, AFitterTakesTheAskedHeightOverItsChildren) {
  RectTransform* panel = Box("Panel", canvasObject, {}, {400, 100});
  auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  // With expansion off, the children keep their height of 80, and the column prefers 2 * 80 = 160
  // without spacing.
  column->SetChildForceExpandHeight(false);
  panel->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 2; ++i) Box("Item" + std::to_string(i), panel->gameObject(), {}, {50, 80});
  Step();
  EXPECT_NEAR(Height(panel), 160, 1e-3) << "the children's sum";
  panel->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(500);
  Step();
  EXPECT_NEAR(Height(panel), 500, 1e-3);
  // A new child changes the children's sum, not the asked height.
  Box("Item2", panel->gameObject(), {}, {50, 80});
  // The children now add up to 3 * 80 = 240. The step gives the group and the fitter their chance
  // to use that sum, and the asked 500 must still win.
  Step();
  EXPECT_NEAR(Height(panel), 500, 1e-3);
}

}  // namespace
