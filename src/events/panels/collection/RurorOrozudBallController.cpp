/*
 * Lowers its object by BallSpeed on each update and, once it has reached -384 or less, puts it
 * back at 384 with a new random x.
 */
#include "events/panels/collection/RurorOrozudBallController.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/util/Random.h"

void RurorOrozudBallController::Update() {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  if (!rect) return;
  engine::Vector2 at = rect->anchoredPosition();
  if (at.y > -BALL_RANGE) {
    rect->SetAnchoredPosition({at.x, at.y - BallSpeed});
  } else {
    rect->SetAnchoredPosition({random_.Range(-kSideRange, kSideRange), BALL_RANGE});
  }
}
