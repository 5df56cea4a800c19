#include "framework/pools/PushToPoolAfterDelay.h"

#include "engine/core/GameObject.h"
#include "framework/log/GameLog.h"
#include "framework/pools/SceneObjectPool.h"

namespace {
constexpr const char* kDespawnCall = "PushToPoolAfterDelay";
}

void PushToPoolAfterDelay::OnEnable() {
  CancelInvoke(kDespawnCall);
  Invoke(kDespawnCall, DespawnAfter, [this] { PushBack(); });
}

void PushToPoolAfterDelay::OnDisable() { CancelInvoke(kDespawnCall); }

void PushToPoolAfterDelay::PushBack() {
  std::shared_ptr<SceneObjectPool> pool = SceneObjectPool::GetPoolOfInstance(gameObject());
  if (!pool) {
    GameLog::LogWarning(SceneObjectPool::kLogTag, "'" + gameObject()->name() + "' was made by no pool; it stays where it is",
                        gameObject());
    return;
  }
  pool->Push(gameObject());
}
