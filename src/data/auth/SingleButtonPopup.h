#pragma once

#include <functional>
#include <string>

#include "data/auth/PopupBase.h"

// A message with one button that closes it.
class SingleButtonPopup : public PopupBase {
 public:
  engine::Ref<engine::Button> _okayButton;

  // A hidden pop-up as a child of parent (named "SingleButtonPopup").
  static SingleButtonPopup* Create(engine::GameObject* parent);

  // The action is not used: the message only informs.
  void ShowPopup(const std::string& title, const std::string& text, std::function<void(bool)> action) override;
};
