#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view into the world along its object's forward axis, and the mapping between world,
// viewport ((0,0) bottom-left to (1,1) top-right) and screen points (pixels from the bottom-left).
// In every point the z is the distance in front of the camera along its forward axis.
class Camera : public Component {
 public:
  // The first enabled camera on an active object tagged "MainCamera".
  static Camera* main();

  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Black();

  // The part of the screen drawn into: the whole screen unless set.
  Rect pixelRect() const;
  void SetPixelRect(Rect rect);
  void ResetPixelRect() { pixelRect_.reset(); }
  float aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
  Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen)); }

 private:
  // Half the width and height of the view at the given distance in front of the camera.
  Vector2 HalfViewAt(float depth) const;

  std::optional<Rect> pixelRect_;
};

}  // namespace engine
