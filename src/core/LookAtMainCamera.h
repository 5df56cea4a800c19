#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

// A world-space canvas that always faces the main camera: it takes that camera when it starts
// and turns to look along the direction from the camera to itself every frame.
class LookAtMainCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::Canvas> MainCanvas;

 protected:
  void Start() override;
  void Update() override;
};
