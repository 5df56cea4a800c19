#include "core/UtilsVesta.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"

float UtilsVesta::Remap(float value, float from1, float to1, float from2, float to2) {
  if (to1 == from1) {
    engine::Log::Warning("Remap: empty source range at " + std::to_string(from1) + "; giving the range start");
    return from2;
  }
  return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

float UtilsVesta::RoundFloat(float value, int digits) {
  if (digits < 0 || digits > 15) {
    engine::Log::Warning("RoundFloat: " + std::to_string(digits) + " digits is out of 0..15; value kept");
    return value;
  }
  double scale = std::pow(10.0, digits);
  // nearbyint rounds halves to even under the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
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
  if (!object) return;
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
