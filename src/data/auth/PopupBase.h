#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// A pop-up of the account canvas: a title, a text and a close button that hides it.
class PopupBase : public engine::Component {
 public:
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::GameObject> _panel;  // the box the widgets sit in

  virtual void ShowPopup(const std::string& title, const std::string& text, std::function<void(bool)> action) = 0;
  void Hide();
  bool IsShown() const;

 protected:
  void ShowTexts(const std::string& title, const std::string& text);
  // The box every pop-up is built on, inside root (the blocker over the whole canvas): a panel,
  // the title, the text and the close button, wired to hide the pop-up. Returns the panel.
  static engine::GameObject* BuildFrame(engine::GameObject* root, PopupBase* popup);
};
