#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/present/Event.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/Selectable.h"

namespace engine {

class Text;

// A one-line text field: a press focuses it, typed text goes in (up to characterLimit
// characters, 0 for none), Backspace takes the last character off, Return ends the edit and
// runs onEndEdit with the text. The shown text is written into textComponent.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  Event<const std::string&> onEndEdit;
  Ref<Text> textComponent;
  int characterLimit = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();  // ends the edit as Return does
  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
