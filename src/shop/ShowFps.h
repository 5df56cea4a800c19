#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

// The frames per second on a label, from a frame time smoothed over the last frames.
class ShowFps : public engine::Component {
 public:
  static constexpr float kSmoothing = 0.1f;

  engine::Ref<engine::Text> label;  // its own object's label when unset
  float deltaTime = 0;  // the smoothed frame time

 protected:
  void Update() override;
};
