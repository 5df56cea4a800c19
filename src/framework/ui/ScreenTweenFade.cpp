/*
 * Gives the tween-based transitions a shared way to stop, fade and reset a screen. Fade tags its
 * tween with the transform, which is how a later StopTweens finds it.
 */
#include "framework/ui/ScreenTweenFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/CanvasGroup.h"

namespace Quorlan::UI::Navbar {

void ScreenTweenFade::StopTweens(engine::Transform& target) {
  // Tweens may be filed under the object or under its transform, so both are stopped.
  engine::Tweens::Kill(target.gameObject());
  engine::Tweens::Kill(&target);
}

void ScreenTweenFade::Fade(engine::Transform& target, bool out, float duration, engine::Ease ease) {
  engine::GameObject* object = target.gameObject();
  auto* group = object->GetComponent<engine::CanvasGroup>();
  if (!group) group = object->AddComponent<engine::CanvasGroup>();
  // The tween's callbacks hold a Ref and test it at each use, so a group destroyed during the fade
  // is skipped.
  engine::Ref<engine::CanvasGroup> ref(group);
  engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.f; },
                     [ref](float a) {
                       if (ref) ref->SetAlpha(a);
                     },
                     out ? 0.f : 1.f, duration)
      ->SetEase(ease)
      ->SetTarget(&target);
}

void ScreenTweenFade::RestoreAlpha(engine::Transform& target) {
  if (auto* group = target.gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

}  // namespace Quorlan::UI::Navbar
