#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// A polaroid drifting across the weekday tier event's start panel, wrapping at either edge.
class VuzaZidPolaroidController : public engine::Component {
 public:
  static constexpr float POLAROID_RANGE = 552;
  static constexpr float SPEED = 0.25f;  // units per frame
  engine::Ref<engine::RectTransform> Rect;
  bool LeftToRight = true;

 protected:
  void Start() override;
  void Update() override;
};
