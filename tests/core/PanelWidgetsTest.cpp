// The one panel builder every screen is made of.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "support/EngineTest.h"

using engine::GameObject;
using W = PanelWidgets;

namespace {

class PanelWidgetsTest : public EngineTest {};

// Screens build their pop-ups hidden and fill them afterwards: a button made under a hidden
// parent takes the size and colours asked for, as one made under a shown one does.
TEST_F(PanelWidgetsTest, AButtonTakesItsLabelSizeUnderAHiddenParentAsUnderAShownOne) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown parent" : "hidden parent");
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(shown);
    // The trailing 38 sets the label's font size; the button below leaves it out and must get the
    // style's labelFont instead.
    engine::Button* given = W::Button("Given", parent, "Buy", {0, 0}, {300, 100}, PanelStyle::palette.play, {}, 38);
    engine::Button* plain = W::Button("Plain", parent, "Close", {0, 0}, {300, 100}, PanelStyle::palette.button);
    // Stops the test here if the label is missing, since the checks below dereference it.
    ASSERT_NE(W::LabelOf(given->gameObject()), nullptr);
    EXPECT_FLOAT_EQ(W::LabelOf(given->gameObject())->fontSize(), 38);
    EXPECT_FLOAT_EQ(W::LabelOf(plain->gameObject())->fontSize(), PanelStyle::spacing.labelFont);
    EXPECT_EQ(W::LabelOf(given->gameObject())->text(), "Buy");
    EXPECT_EQ(given->GetComponent<engine::Image>()->color(), PanelStyle::palette.play);
    EXPECT_FALSE(W::LabelOf(given->gameObject())->raycastTarget()) << "the label lets the press reach the button";
  }
}

TEST_F(PanelWidgetsTest, ThePopupTemplateIsHiddenAndClosesFromItsButtonAndTheBackKey) {
  GameObject* canvas = GameObject::Create("Canvas");
  int closed = 0;
  GameObject* popup = W::Popup("Notice", canvas, "Title", "Text", "OK", [&closed] { ++closed; });
  // The popup comes back hidden, and the caller shows it when needed. Its children can still be
  // looked up by path while it is hidden.
  EXPECT_FALSE(popup->activeSelf());
  engine::Transform* title = popup->transform().Find("Box/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(engine::RectTransform::Of(title->gameObject())->anchoredPosition().y, 0) << "along the top";

  popup->SetActive(true);
  auto* close = popup->transform().Find("Box/CloseButton")->gameObject()->GetComponent<engine::Button>();
  ASSERT_TRUE(close->Click());
  EXPECT_FALSE(popup->activeSelf());
  // The caller's handler runs once for the press, in addition to the popup hiding itself.
  EXPECT_EQ(closed, 1);

  popup->SetActive(true);
  // Key events are only queued, so the press needs a step to be seen. The release gets a step of
  // its own, which leaves the key up before the popup's state is checked.
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  Step();
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  Step();
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(PanelWidgetsTest, AStretchedGroupCoversItsParentWhateverItsPivot) {
  GameObject* parent = W::Box("Parent", nullptr, {400, 300});
  // No size is passed, which makes the group stretch over its parent.
  GameObject* group = W::Group("Group", parent);
  engine::RectTransform* rect = engine::RectTransform::Of(group);
  // Anchors from 0 to 1 span the whole 400x300 parent, and a zero sizeDelta adds nothing to that
  // span. With a zero anchoredPosition the pivot sits on its matching point in the parent, so the
  // edges coincide for any pivot.
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
}

}  // namespace
