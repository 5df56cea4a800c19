/*
 * Each frame, places this object at the fill edge of targetImage and copies its outline colour.
 */
#include "level/LoadingEdge.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"

void LoadingEdge::Start() {
  if (!outLine) outLine = GetComponent<engine::Graphic>();
}

void LoadingEdge::Update() {
  if (!targetImage) return;
  engine::Transform& t = transform();
  const float f = targetImage->fillAmount();
  // Zero scale hides the marker while the component keeps updating.
  if (f == 0) {
    t.SetLocalScale({0, 0, 0});
    return;
  }
  t.SetLocalScale({1, 1, 1});
  if (outLine && target_outLine) outLine->SetColor(target_outLine->color());
  const engine::Rect box = engine::RectTransform::Of(targetImage->gameObject())->rect();
  const engine::Vector3 at = t.localPosition();
  // Half of a 200-high image with Gap 10 gives y = 90.
  if (Y) {
    t.SetLocalPosition({at.x, f * box.height - Gap, 0});
  } else {
    t.SetLocalPosition({f * box.width - Gap, at.y, 0});
  }
}
