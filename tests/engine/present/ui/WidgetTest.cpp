/*
 * Checks sliders, buttons, images, canvas groups, text and toggles on the canvas that UiTest sets
 * up. A widget test builds its objects under canvasObject with the fixture's helpers, drives the
 * component directly through setters, Click or pointer handlers, and reads the state back, without
 * stepping a frame. One canvas unit is one screen pixel, so expected positions and fill sizes can
 * be worked out by hand. The colour-run test needs no object, as it calls RichText itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "engine/core/Objects.h"
#include "engine/present/text/RichText.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/Toggle.h"
#include "engine/present/ui/ToggleGroup.h"

using namespace engine;

namespace {

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  // 14.6 becoming 15 shows rounding to the nearest whole number rather than cutting off, while 7.2
  // ends at 5 whether rounding or clamping comes first.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},   {0, 1, false, -3, 0},
      {10, 20, false, 5, 10},      {10, 20, true, 14.6f, 15}, {0, 5, true, 7.2f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    auto* slider = Box("Slider", canvasObject, {}, {400, 40})->gameObject()->AddComponent<Slider>();
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }

  auto* slider = Box("Volume", canvasObject, {}, {400, 40})->gameObject()->AddComponent<Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(7);
  slider->SetValueWithoutNotify(0.2f);
  // The repeated 0.5 adds nothing, 7 reaches the listener already clamped to 1, and the silent set
  // to 0.2 is not recorded.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1}));
  slider->SetMaxValue(0.1f);  // shrinking the range pulls the value in
  EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndStretchesItsFill) {
  RectTransform* area = Box("Slider", canvasObject, {0, 0}, {400, 40});  // screen x 340..740
  auto* slider = area->gameObject()->AddComponent<Slider>();
  RectTransform* fill = RectTransform::Of(GameObject::Create("Fill", area->gameObject()));
  // With no size of its own the fill gets its width from its anchors alone, so a quarter of the
  // 400 wide slider is 100.
  fill->SetSizeDelta({0, 0});
  slider->SetFillRect(fill);
  slider->SetMaxValue(100);
  PointerEventData press;
  // The press is 100 pixels in from the left edge at 340, and 100 / 400 of the range 0..100 is 25.
  press.position = {440, 960};
  slider->OnPointerDown(press);
  EXPECT_FLOAT_EQ(slider->value(), 25);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_NEAR(fill->ScreenRect().width, 100, 1e-3);

  // The same point is now measured from the right edge: (740 - 440) / 400 gives 75, and the fill
  // runs from anchor 0.25 to the right end.
  slider->SetDirection(Slider::Direction::RightToLeft);
  slider->OnDrag(press);
  EXPECT_FLOAT_EQ(slider->value(), 75);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.25f);
}

TEST_F(WidgetTest, AClonedButtonKeepsItsStateButNotTheListeners) {
  int clicks = 0;
  Button* button = MakeButton("Buy", canvasObject, &clicks);
  button->SetInteractable(false);
  GameObject* copy = Objects::Clone(button->gameObject(), canvasObject);
  auto* copied = copy->GetComponent<Button>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->interactable());
  EXPECT_EQ(copied->onClick.listenerCount(), 0);
  EXPECT_EQ(button->onClick.listenerCount(), 1);
  // The size comes from MakeButton's default, so this also shows that the clone copies the image
  // and its rect.
  EXPECT_EQ(copy->GetComponent<Image>()->rectTransform()->sizeDelta(), Vector2(200, 100));
}

TEST_F(WidgetTest, ImageFillAmountStaysBetweenZeroAndOne) {
  const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {1.5f, 1}, {-0.2f, 0}, {0, 0}, {1, 1}};
  Image* image = ImageBox("Bar", canvasObject, {}, {100, 10});
  image->SetType(Image::Type::Filled);
  for (auto [set, expected] : cases) {
    image->SetFillAmount(set);
    EXPECT_FLOAT_EQ(image->fillAmount(), expected) << set;
  }
}

TEST_F(WidgetTest, AlphaHelpersKeepTheColourAndCanvasGroupsMultiply) {
  Image* image = ImageBox("Icon", canvasObject, {}, {100, 100});
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  image->SetAlpha(0.5f);
  EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));

  GameObject* panel = Box("Panel", canvasObject, {}, {500, 500})->gameObject();
  GameObject* inner = Box("Inner", panel, {}, {300, 300})->gameObject();
  // Moves the image below both groups, so that its alpha is multiplied by theirs.
  image->transform().SetParent(&inner->transform());
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.4f);
  // The image's own 0.5, the panel's 0.5 and the inner group's 0.4 give 0.1.
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f * 0.5f * 0.4f);
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f * 0.4f);
  // A disabled group loses both its alpha and its ignore flag, so the panel counts again: 0.5 *
  // 0.5 = 0.25.
  innerGroup->SetEnabled(false);
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f * 0.5f);
}

TEST_F(WidgetTest, TextStripsColourTagsAndShowsUpperCase) {
  struct Case {
    const char* raw;
    const char* plain;
  };
  // Tags that are not known stay in the text. After a bad colour the opening tag stays too, but
  // its closing tag is still removed.
  const Case cases[] = {
      {"Level 5", "Level 5"},
      {"<color=#FF0000>10</color> coins", "10 coins"},
      {"<color=#00ff0080>a<color=#FFFFFF>b</color>c</color>", "abc"},
      {"<b>Big</b> <size=40>win</size>", "Big win"},
      {"x < y and <unknown> stays", "x < y and <unknown> stays"},
      {"<color=red>named</color>", "named"},
      {"<color=nope>kept</color>", "<color=nope>kept"},  // not a colour: shown as typed
      {"open <color=#123456", "open <color=#123456"},
  };
  Text* text = Box("Label", canvasObject, {}, {300, 80})->gameObject()->AddComponent<Text>();
  for (const Case& c : cases) {
    text->SetText(c.raw);
    EXPECT_EQ(text->text(), c.raw);
    EXPECT_EQ(text->PlainText(), c.plain) << c.raw;
  }
  text->SetText("<color=#FFD700>Pièces</color> gratuites");
  text->SetUpperCase(true);
  // The è must change as well, so upper-casing has to handle letters beyond ASCII, and the tag
  // must be gone from what is shown.
  EXPECT_EQ(text->DisplayText(), "PIÈCES GRATUITES");
  text->SetRichText(false);
  // Upper case is still on here, yet PlainText keeps the typed case: only DisplayText applies it.
  EXPECT_EQ(text->PlainText(), "<color=#FFD700>Pièces</color> gratuites");
}

TEST_F(WidgetTest, ColourTagsSplitTheTextIntoColouredRuns) {
  std::vector<RichText::Run> runs = RichText::Runs("a<color=#FF0000>b<color=#0000FF>c</color>d</color>e");
  // The runs are a, b, c, d and e. A closing tag returns to the colour around it, so d is red
  // again and e has none.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(runs[2].color, Color(0, 0, 1, 1));
  EXPECT_EQ(runs[3].color, Color(1, 0, 0, 1));
  EXPECT_FALSE(runs[4].color.has_value());
}

TEST_F(WidgetTest, TogglesOfAGroupSwitchEachOtherOff) {
  auto* group = canvasObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = ImageBox("Tab" + std::to_string(i), canvasObject, {}, {100, 100})->gameObject()->AddComponent<Toggle>();
    t->SetGroup(group);
    toggles.push_back(t);
  }
  std::vector<bool> firstSeen;
  toggles[0]->onValueChanged.AddListener([&](bool on) { firstSeen.push_back(on); });
  toggles[0]->Click();
  toggles[2]->Click();
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(group->ActiveToggle(), toggles[2]);
  toggles[2]->Click();  // the one on stays on without switch-off
  EXPECT_TRUE(toggles[2]->isOn());
  // The first toggle hears of its own click and then of being switched off by the third one's,
  // once each.
  EXPECT_EQ(firstSeen, (std::vector<bool>{true, false}));

  toggles[1]->SetInteractable(false);
  EXPECT_FALSE(toggles[1]->Click());
  EXPECT_FALSE(toggles[1]->isOn());
}

}  // namespace
