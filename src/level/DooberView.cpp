/*
 * Keeps a flying piece's look current: Awake records the position that Update compares with each
 * frame to lay out the trail, and the impact call swaps the looping particles for the final ones.
 */
#include "level/DooberView.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"

void DooberView::Awake() {
  lastFramePos = transform().position();
  if (pSystemFinal) pSystemFinal->SetActive(false);
}

void DooberView::SetVfxColors(engine::Color col) {
  if (glow) glow->SetColor(col);
  trailColor = {col.r, col.g, col.b, kTrailAlpha};
}

void DooberView::SetSprite(const std::string& sprite) {
  if (dooberImage) dooberImage->SetSprite(sprite);
}

void DooberView::PlayFinalImpactVFX() {
  if (pSystemFinal) pSystemFinal->SetActive(true);
  if (pSystemLoop) pSystemLoop->SetActive(false);
}

void DooberView::Update() {
  const engine::Vector3 now = transform().position();
  engine::Vector3 step = lastFramePos - now;
  step.z = 0;
  lastFramePos = now;
  const bool still = step.x * step.x + step.y * step.y < 0.00001f * 0.00001f;
  // Points 1 and up share one offset against the motion; point 0 is left at the piece.
  for (size_t i = 1; i < trail.size(); ++i) trail[i] = still ? engine::Vector3{} : step * speed;
}
