/*
 * Moves its object right by CloudSpeed on each update and returns it to the left end once it
 * reaches CloudRange.
 */
#include "events/panels/collection/SpaceMissionCloudController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/RectTransform.h"

void SpaceMissionCloudController::Start() {
  const engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  const float width = rect ? rect->sizeDelta().x : 0;
  // A cloud 200 wide on a screen of 1080 gets a range of 640.
  CloudRange = (width + static_cast<float>(engine::Screen::width())) / 2;
}

void SpaceMissionCloudController::Update() {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return;
  engine::Vector2 at = rect->anchoredPosition();
  at.x = at.x < CloudRange ? at.x + CloudSpeed : -CloudRange;
  rect->SetAnchoredPosition(at);
}
