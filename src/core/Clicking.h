#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/present/tween/Tween.h"
#include "engine/present/ui/PointerHandlers.h"

namespace engine {
class Button;
}

// Press feedback of a button: it shrinks while pressed and springs back on release; each click
// plays the click sound and, with haveHaptic, the haptic pulse.
class Clicking : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float kPressTime = 0.2f;
  static constexpr float kReleaseTime = 0.3f;

  bool haveHaptic = true;
  float ScaleLess = 0.9f;
  float scale = 1.0f;
  bool useVectors = false;
  engine::Vector3 ScaleLessV;
  engine::Vector3 scaleV;
  // The button whose clicks are heard; the one on this object when not set.
  engine::Ref<engine::Button> Button;
  bool HasListener = false;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ScaleTo(engine::Vector3 to, float duration);
  static void OnClick(bool haptic);

  engine::TweenHandle scaling_;
};
