#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// What a widget shows (an image or a text): its colour and whether it takes touches. The
// window backend draws it from this state; hit tests use its RectTransform.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  // Keeps red, green and blue.
  void SetAlpha(float alpha) { color_.a = alpha; }
  // The alpha drawn: own alpha times the canvas groups above.
  float EffectiveAlpha() const;

  // Whether touches stop at this widget (true) or pass through to what is below.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

 protected:
  void Awake() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  // The object's box, found again when the object's part of the graph changes (a fresh number
  // then, also for a clone).
  mutable RectTransform* rect_ = nullptr;
  mutable uint64_t rectVersion_ = UINT64_MAX;
};

}  // namespace engine
