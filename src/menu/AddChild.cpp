/*
 * Flies an item to this container's position and makes it a child only on landing.
 */
#include "menu/AddChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

namespace {
constexpr engine::LogTag kLogTag{"AddChild"};
}  // namespace

void AddChild::AddChildToMe(engine::GameObject* child) {
  if (!child) {
    engine::Log::Warning(kLogTag, "nothing to fly in");
    return;
  }
  // The item's own animation would fight the flight.
  if (engine::Animator* animator = child->GetComponent<engine::Animator>()) engine::Objects::DestroyImmediate(animator);
  float duration = engine::Random::Range(kMinDuration, kMaxDuration);
  // The landing handler tests both references, as either object may be destroyed during the
  // flight.
  engine::Ref<AddChild> self = this;
  engine::Ref<engine::GameObject> item = child;
  // The target is read once, so the item does not follow a container that moves. The link ends the
  // flight with the container.
  engine::Tweens::Move(child->transform(), transform().position(), duration)
      ->SetEase(engine::Ease::InBack)
      ->SetLink(this)
      ->OnComplete([self, item] {
        if (self && item) item->transform().SetParent(&self->transform());
      });
}
