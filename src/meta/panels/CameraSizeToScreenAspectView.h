#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// Sizes the room camera by the screen's shape: wide screens see wideSize, tall ones tallSize.
class CameraSizeToScreenAspectView : public engine::Component {
 public:
  float minWideRatio = 0.6f;  // width / height from which a screen counts as wide
  float wideSize = 9;
  float tallSize = 11;
  engine::Ref<engine::Camera> camera;

  // The size for a screen of this aspect.
  float SizeFor(float aspect) const { return aspect >= minWideRatio ? wideSize : tallSize; }

 protected:
  void Awake() override;
};
