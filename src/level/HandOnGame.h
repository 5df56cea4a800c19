#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A touch indicator for screen recordings: a dot and a hand that follow the finger while it is
// down; only while the developer option "op0" is 1.
class HandOnGame : public SingletonMB<HandOnGame> {
 public:
  static constexpr const char* kOption = "op0";
  static constexpr float kDotAlpha = 0.2f;
  static constexpr float kFadeTime = 0.01f;

  bool isOn = false;  // read from the option at Start
  bool isTouching = false;
  engine::Ref<engine::Image> dot;  // the component's own image
  engine::Ref<engine::GameObject> hand;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FadeDot(float alpha);
};
