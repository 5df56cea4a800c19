#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/CanvasGroup.h"
#include "framework/ui/UITransition.h"

namespace Quorlan::UI {

// Fades the screen's canvas group in (or out) on game time, ending at alpha 1 either way.
class SimpleFadeTransition : public Tessarine::UIFramework::UITransition {
 public:
  float fadeDuration = 0.5f;
  bool fadeOut = false;

  void Animate(engine::Transform& target, std::function<void()> onTransitionCompleteCallback) override;

 private:
  engine::Routine Fade();

  engine::Ref<engine::CanvasGroup> _group;
  std::function<void()> _callback;
  engine::Coroutine _fade;
  float _start = 0;
  float _end = 1;
  float _timer = 0;
};

}  // namespace Quorlan::UI
