#include "core/ActiveAfterDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

void ActiveAfterDelay::Awake() {
  engine::GameObject* self = gameObject();
  self->SetActive(false);
  // Bound to this component: a delayed call runs while its object is hidden, never after it is gone.
  engine::Scheduler::After(delay, [self] { self->SetActive(true); }, this);
}
