/*
 * Ties an object's return to its pool to a named timer: enabling arms it, disabling cancels it,
 * and the owning pool is looked up only when the timer fires.
 */
#include "framework/pools/PushToPoolAfterDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "framework/log/GameLog.h"
#include "framework/pools/SceneObjectPool.h"

namespace {
constexpr const char* kDespawnCall = "PushToPoolAfterDelay";
}

void PushToPoolAfterDelay::OnEnable() {
  // Cancelling under the same name first keeps a repeated enabling from leaving two returns
  // pending.
  engine::Scheduler::CancelNamed(this, kDespawnCall);
  engine::Scheduler::After(DespawnAfter, [this] { PushBack(); }, this, {.name = kDespawnCall});
}

void PushToPoolAfterDelay::OnDisable() { engine::Scheduler::CancelNamed(this, kDespawnCall); }

void PushToPoolAfterDelay::PushBack() {
  std::shared_ptr<SceneObjectPool> pool = SceneObjectPool::GetPoolOfInstance(gameObject());
  if (!pool) {
    GameLog::LogWarning(SceneObjectPool::kLogTag, "'" + gameObject()->name() + "' was made by no pool; it stays where it is",
                        gameObject());
    return;
  }
  pool->Push(gameObject());
}
