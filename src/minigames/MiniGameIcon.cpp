/*
 * Shows a short-lived copy of an icon template, which itself stays unchanged.
 */
#include "minigames/MiniGameIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/tween/Tweens.h"

engine::GameObject* MiniGameIcon::Show(engine::GameObject* icon, engine::GameObject* parent, engine::Vector3 at) {
  engine::GameObject* copy = engine::Objects::Clone(icon, parent);
  copy->SetActive(true);
  copy->transform().SetPosition({at.x, at.y, kZ});
  if (auto* sprite = copy->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetAlpha(0);
    engine::Tweens::Fade(*sprite, 1, kFadeIn)->SetLink(copy);
    // The delay counts from now, not from the end of the fade-in: 1.0 + 0.4 s ends at 1.4 s, just
    // when the copy is destroyed.
    engine::Tweens::Fade(*sprite, 0, kFadeOut)->SetDelay(kHold)->SetLink(copy);
  }
  engine::Objects::Destroy(copy, kLife);
  return copy;
}
