/*
 * Edits UTF-8 text while focused: each Update applies Backspace, then the typed characters, then
 * shows the result. Clicks give focus if the field is interactable; Return takes it away and
 * reports the text through onEndEdit.
 */
#include "engine/present/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/present/ui/Text.h"

namespace engine {

namespace {

size_t CharacterCount(const std::string& utf8) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character, so a three-byte character counts once, by its
  // first byte.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Drops the last UTF-8 character.
void PopCharacter(std::string& utf8) {
  while (!utf8.empty()) {
    const auto last = static_cast<unsigned char>(utf8.back());
    utf8.pop_back();
    if ((last & 0xC0) != 0x80) return;
  }
}

}  // namespace

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again does not set off a
  // second onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(text_);
  const std::string& typed = Input::inputString();
  size_t i = 0;
  while (i < typed.size()) {
    size_t end = i + 1;
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
    // Whole characters are taken or left, so the limit cannot split one; a limit of 0 or less
    // means none.
    if (characterLimit > 0 && CharacterCount(text_) >= static_cast<size_t>(characterLimit)) break;
    text_.append(typed, i, end - i);
    i = end;
  }
  Show();
  // Checked last, so text typed in the same frame is part of what onEndEdit receives.
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Show() {
  if (textComponent) textComponent->SetText(text_);
}

}  // namespace engine
