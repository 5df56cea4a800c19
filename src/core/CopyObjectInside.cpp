/*
 * Swaps the child copy after a short delay; with no target it logs a warning and leaves the
 * earlier copy in place.
 */
#include "core/CopyObjectInside.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"

void CopyObjectInside::OnEnable() {
  engine::Scheduler::After(kCopyDelay, [this] { Copy(); }, this);
}

void CopyObjectInside::Copy() {
  if (!target) {
    engine::Log::Warning("CopyObjectInside on '" + gameObject()->name() + "' has nothing to copy");
    return;
  }
  // Gone at once, so that two copies never stand side by side.
  if (child) engine::Objects::DestroyImmediate(child.Get());
  child = engine::Objects::Clone(target.Get(), gameObject());
  // The clone is moved to the parent's origin, whatever offset the target had.
  if (child) child->transform().SetLocalPosition({0, 0, 0});
}
