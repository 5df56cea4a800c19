/*
 * Plays the finish panel's exit as independent tweens started together, each with its own delay,
 * and lets the end of the backdrop's fade decide when the panel is destroyed.
 */
#include "meta/panels/RoomFinishPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/UiTweens.h"

void RoomFinishPanel::HideFinishScreen() {
  struct Blow {
    engine::GameObject* trumpet;
    float side;
    float delay;
  };
  for (const Blow& b : {Blow{trumpetLD.Get(), -1, 0}, Blow{trumpetLU.Get(), -1, kUpperTrumpetsDelay},
                        Blow{trumpetRD.Get(), 1, 0}, Blow{trumpetRU.Get(), 1, kUpperTrumpetsDelay}}) {
    if (!b.trumpet) continue;
    engine::RectTransform* rect = engine::RectTransform::Of(b.trumpet);
    const engine::Vector2 at = rect->anchoredPosition();
    engine::UiTweens::AnchorPos(*rect, {at.x + b.side * kTrumpetTravel, at.y}, kTrumpetSeconds)->SetDelay(b.delay);
  }
  if (centerParent) engine::Tweens::Scale(centerParent->transform(), 0.0f, kCentreSeconds)->SetDelay(kCentreDelay);
  engine::Ref<RoomFinishPanel> self = this;
  // The fade ends at 0.4 + 0.7 = 1.1 s, while the trumpets' 2 s moves are still under way, so
  // tweens on the parts are killed ahead of the destroy.
  auto end = [self] {
    if (!self) return;
    for (const auto& part : {self->trumpetLU, self->trumpetLD, self->trumpetRU, self->trumpetRD, self->centerParent}) {
      if (part) engine::Tweens::Kill(part.Get());
    }
    engine::Objects::Destroy(self->gameObject(), kGoneAfter);
  };
  // With no backdrop there is no fade to wait for, so the panel ends at once.
  if (!backGround) {
    end();
    return;
  }
  engine::UiTweens::Fade(*backGround, 0, kBackdropSeconds)->SetDelay(kBackdropDelay)->OnComplete(end);
}
