#pragma once

#include <functional>
#include <string>

#include "data/auth/PopupBase.h"

// A yes/no question. Yes passes true to the receiver and leaves the pop-up shown (the answer
// opens what follows); no passes false and hides it.
class ConfirmationPopup : public PopupBase {
 public:
  engine::Ref<engine::Button> _okayButton;
  engine::Ref<engine::Button> _cancelButton;
  std::function<void(bool)> _resultCallBack;

  // A hidden pop-up as a child of parent (named "ConfirmationPopup").
  static ConfirmationPopup* Create(engine::GameObject* parent);

  void ShowPopup(const std::string& title, const std::string& text, std::function<void(bool)> action) override;
};
