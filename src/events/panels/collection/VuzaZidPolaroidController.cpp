/*
 * Slides its widget sideways by a fixed step per Update, unscaled by frame time, and jumps to the
 * opposite edge once the limit is reached.
 */
#include "events/panels/collection/VuzaZidPolaroidController.h"

#include "engine/present/ui/RectTransform.h"

void VuzaZidPolaroidController::Start() { Rect = engine::RectTransform::Of(gameObject()); }

void VuzaZidPolaroidController::Update() {
  if (!Rect) return;
  engine::Vector2 at = Rect->anchoredPosition();
  if (LeftToRight) {
    at.x = at.x < POLAROID_RANGE ? at.x + SPEED : -POLAROID_RANGE;
  } else {
    at.x = at.x > -POLAROID_RANGE ? at.x - SPEED : POLAROID_RANGE;
  }
  Rect->SetAnchoredPosition(at);
}
