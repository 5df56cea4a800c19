#include "events/panels/collection/VuzaZidFinishedPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"

void VuzaZidFinishedPanelController::OnEnable() {
  engine::Scheduler::After(kLockSeconds, [this] { AllowDestroy(); }, this, {.name = "AllowDestroy", .unscaled = true});
}

void VuzaZidFinishedPanelController::Destroy() {
  if (!CanBeDestroyed) return;  // a tap in its first seconds is the tap that made it
  engine::Objects::Destroy(gameObject());
}
