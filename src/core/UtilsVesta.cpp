/*
 * Remaps and rounds numbers, measures objects by their renderers or colliders, and carries world
 * positions through the main camera into viewport or canvas coordinates. No state is kept between
 * calls. A missing object or camera leads to a zero result or to no action, in some helpers with a
 * warning.
 */
#include "core/UtilsVesta.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/present/anim/MeshRenderer.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"

float UtilsVesta::Remap(float value, float from1, float to1, float from2, float to2) {
  // Guards the division below. The comparison is exact, so a very narrow range still passes and
  // magnifies small differences in value.
  if (to1 == from1) {
    engine::Log::Warning("Remap: empty source range at " + std::to_string(from1) + "; giving the range start");
    return from2;
  }
  // Remap(5, 0, 10, 100, 200) gives 100 + 0.5 * 100 = 150. A reversed source works too: 2 in [10,
  // 0] onto [0, 1] gives 0.8.
  return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

float UtilsVesta::RoundFloat(float value, int digits) {
  if (digits < 0 || digits > 15) {
    engine::Log::Warning("RoundFloat: " + std::to_string(digits) + " digits is out of 0..15; value kept");
    return value;
  }
  // Scaling in double keeps float rounding out of the product: 1.25 at one digit becomes 12.5,
  // rounds to 12 and returns as 1.2.
  double scale = std::pow(10.0, digits);
  // nearbyint rounds halves to even under the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

engine::Bounds UtilsVesta::CalculateBounds(engine::GameObject* object) {
  if (!object) return {};
  std::vector<engine::Renderer*> renderers = object->GetComponentsInChildren<engine::Renderer>();
  if (renderers.empty()) return {};
  // Starting from a real box keeps the origin out of the result; enclosing the first box again in
  // the loop changes nothing.
  engine::Bounds bounds = renderers.front()->bounds();
  for (engine::Renderer* renderer : renderers) bounds.Encapsulate(renderer->bounds());
  return bounds;
}

engine::Vector3 UtilsVesta::GetPrefabSize(engine::GameObject* object) {
  if (!object) return {};
  // A renderer on the object itself settles the size; its children are then not measured.
  if (auto* own = object->GetComponent<engine::Renderer>()) return own->bounds().size();
  engine::Bounds bounds;
  for (engine::MeshRenderer* mesh : object->GetComponentsInChildren<engine::MeshRenderer>()) {
    bounds.Encapsulate(mesh->bounds());
  }
  return bounds.size();
}

void UtilsVesta::ResizeButtonWithSprite(engine::Button* button, engine::SpriteRenderer* sprite, float sizeScale,
                                        float padding) {
  engine::Camera* camera = engine::Camera::main();
  if (!button || !sprite || !camera || !camera->orthographic) {
    engine::Log::Warning("ResizeButtonWithSprite needs a button, a sprite and an orthographic main camera");
    return;
  }
  engine::Bounds box = sprite->bounds();
  engine::Vector3 lo = box.min(), hi = box.max();
  // Starts inside out, so that the first corner replaces both extremes.
  engine::Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of corner pick the x, y and z side, so 0 to 7 visits each corner once: 5
    // takes hi.x, lo.y, hi.z. All eight count, because under a turned camera any of them may be
    // outermost.
    engine::Vector3 v = camera->WorldToViewportPoint(
        {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
    min = {std::min(min.x, v.x), std::min(min.y, v.y)};
    max = {std::max(max.x, v.x), std::max(max.y, v.y)};
  }
  engine::Vector2 centre = (min + max) * 0.5f;
  // With x from 0.4 to 0.6, sizeScale 1.5 and padding 0.01, half is 0.15 + 0.01 = 0.16 and the
  // anchors run from 0.34 to 0.66.
  engine::Vector2 half = (max - min) * (0.5f * sizeScale) + engine::Vector2{padding, padding};
  engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject());
  // Anchors are fractions of the parent's box, so the button lines up with the sprite when that
  // parent covers the whole view.
  rect->SetAnchors(centre - half, centre + half);
  // Zero offset and zero size delta leave the box exactly on its anchors; earlier values would
  // shift or enlarge it.
  rect->SetAnchoredPosition({});
  rect->SetSizeDelta({});
}

engine::Bounds UtilsVesta::CalculateBoundsWithColliders(engine::GameObject* object) {
  engine::Bounds bounds;
  if (!object) return bounds;
  for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>()) {
    bounds.Encapsulate(collider->bounds());
  }
  return bounds;
}

void UtilsVesta::SetCollisionDeeply(engine::GameObject* object, bool enableCollision) {
  if (!object) {
    engine::Log::Warning("SetCollisionDeeply: no object");
    return;
  }
  // Passing true reaches inactive children as well, so their colliders already have the right
  // state when they are shown.
  for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(enableCollision);
  }
}

engine::Vector3 UtilsVesta::GetWorldToUISpace(engine::Canvas* canvas, engine::Vector3 worldPosition) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !canvas) {
    engine::Log::Warning("GetWorldToUISpace needs a main camera and a canvas");
    return {};
  }
  engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
  return engine::Vector3(canvas->ScreenToCanvasPoint(screen.xy()));
}

void UtilsVesta::SetTextAlpha(engine::Text* text, float alpha) {
  if (text) text->SetAlpha(alpha);
}

void UtilsVesta::SetImageAlpha(engine::Image* image, float alpha) {
  if (image) image->SetAlpha(alpha);
}
