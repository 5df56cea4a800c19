/*
 * Finds the main camera and maps points between world, viewport and screen space. Viewport space
 * is the middle step: HalfViewAt gives the size of the view at a depth, and the pixel rect gives
 * its aspect and the scale to pixels. Depth passes through in z, so converting back needs the same
 * z.
 */
#include "engine/physics/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {

// The first object in creation order that is tagged, active and has an enabled camera, and its
// first such camera: looked for among the live cameras only, not every object.
Camera* Camera::main() {
  Component* found = World::Get().FirstActiveOfKind(
      ComponentType::IdOf<Camera>(), &component_detail::IsA<Camera>, [](Component* c) {
        return !c->destroyed() && c->enabled() && c->gameObject()->CompareTag("MainCamera");
      });
  return found ? component_detail::As<Camera>(found) : nullptr;
}

Rect Camera::pixelRect() const {
  // Without a set rect the screen size is read on each call, so the aspect follows a change of
  // screen size.
  return pixelRect_.value_or(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Camera::SetPixelRect(Rect rect) {
  // A zero size would be divided by in aspect() and ScreenToViewportPoint; the former rect stays
  // in force.
  if (rect.width <= 0 || rect.height <= 0) {
    Log::Error("Camera pixel rect must have a positive size; ignored");
    return;
  }
  pixelRect_ = rect;
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width / r.height;
}

Vector2 Camera::HalfViewAt(float depth) const {
  float halfHeight = orthographicSize;
  if (!orthographic) {
    // Points on the camera's own plane would divide by zero; nudge them just in front.
    if (std::fabs(depth) < 1e-5f) depth = 1e-5f;
    // At 60 degrees and depth 10 this is 10 * tan(30°), about 5.77. A negative depth gives
    // negative half sizes, so points behind a perspective camera come out mirrored and callers
    // should look at z.
    halfHeight = depth * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f);
  }
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // Only rotation and position are undone; the object's scale plays no part in the view.
  Vector3 local = transform().rotation().Inverse() * (world - transform().position());
  Vector2 half = HalfViewAt(local.z);
  // A point on the forward axis lands at 0.5, and one at local.x == half.x at 1.
  return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfViewAt(viewport.z);
  Vector3 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The ray starts on the near plane, so hit distances count from there and not from the camera.
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays all run parallel; perspective ones fan out from the camera, and depth 1
  // merely picks a point along the way.
  Vector3 direction = orthographic ? transform().forward()
                                   : ViewportToWorldPoint({viewport.x, viewport.y, 1}) - transform().position();
  return Ray(origin, direction);
}

}  // namespace engine
