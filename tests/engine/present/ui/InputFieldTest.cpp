/*
 * Types into an InputField through the queued input of the engine. A click focuses the field,
 * QueueText and QueueKey store input that the next Step delivers, and Return ends the edit and
 * raises onEndEdit. The fixture collects the texts from that event in order, so a test can check
 * both their content and how often it fired.
 */
#include "engine/present/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UIEvents.h"

namespace {

using namespace engine;

class InputFieldTest : public UiTest {
 protected:
  // Builds a clickable box with an Image, the field on it and a Text child that shows the content.
  // The limit counts characters; with 0, a text given by SetText is not cut.
  InputField* MakeField(int limit) {
    GameObject* go = Box("Name", canvasObject, {}, {600, 100})->gameObject();
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    field->textComponent = Box("Text", go, {}, {600, 100})->gameObject()->AddComponent<Text>();
    field->characterLimit = limit;
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    return field;
  }
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, APressFocusesTypingFillsItAndReturnEndsTheEdit) {
  InputField* field = MakeField(6);
  // Without focus the text is dropped, not kept for later: it does not turn up after the click
  // either.
  Input::QueueText("ignored");  // not focused yet
  Step();
  EXPECT_EQ(field->text(), "");
  ASSERT_TRUE(UIEvents::ClickPath("Canvas/Name"));
  EXPECT_TRUE(field->isFocused());
  Input::QueueText("Zoé");
  Step();
  // Zoé is three characters, so three of these five still fit and the result ends in _12. Counted
  // in UTF-8 bytes, where é takes two, only _1 would fit.
  Input::QueueText("_1234");  // past the limit of six characters
  Step();
  EXPECT_EQ(field->text(), "Zoé_12");
  EXPECT_EQ(field->textComponent->text(), "Zoé_12");
  Input::QueueKey(KeyCode::Backspace, true);
  Step();
  Input::QueueKey(KeyCode::Backspace, false);
  Step();
  EXPECT_EQ(field->text(), "Zoé_1");
  Input::QueueKey(KeyCode::Return, true);
  Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Zoé_1"});
}

TEST_F(InputFieldTest, BackspaceTakesAWholeCharacterOff) {
  InputField* field = MakeField(0);
  field->SetText("Zoé");
  field->ActivateInputField();
  // The é is two bytes in UTF-8. Removing one byte would leave a broken sequence, so the whole
  // character has to go.
  Input::QueueKey(KeyCode::Backspace, true);
  Step();
  EXPECT_EQ(field->text(), "Zo");
}

}  // namespace
