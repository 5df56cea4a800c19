/*
 * Keeps one queue of ready-made copies per tag and hands them out in rotation. Awake fills the
 * queues; SpawnFromPool takes the front object and puts it back at the end, so the front is the
 * one that has waited longest. Users hand nothing back: an object is free again once it is hidden.
 */
#include "minigames/ObjectPoolerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "minigames/IPooledObject.h"

void ObjectPoolerScript::Awake() {
  for (const Pool& pool : pools) {
    // The entry is made even without a template, so a later spawn reports an empty pool, not an
    // unknown tag.
    auto& queue = poolDictionary[pool.tag];
    if (!pool.prefab) {
      engine::Log::Warning("Pool without a template: " + pool.tag);
      continue;
    }
    for (int i = 0; i < pool.size; ++i) {
      engine::GameObject* copy = Copy(pool);
      copy->SetActive(false);
      queue.push_back(copy);
    }
  }
}

const ObjectPoolerScript::Pool* ObjectPoolerScript::PoolOf(const std::string& tag) const {
  for (const Pool& pool : pools) {
    if (pool.tag == tag) return &pool;
  }
  return nullptr;
}

engine::GameObject* ObjectPoolerScript::Copy(const Pool& pool) {
  return engine::Objects::Clone(pool.prefab, gameObject());
}

engine::GameObject* ObjectPoolerScript::SpawnFromPool(const std::string& tag) {
  auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end()) {
    engine::Log::Warning("Tag Not Found " + tag);
    return nullptr;
  }
  auto& queue = it->second;
  const Pool* pool = PoolOf(tag);
  if (queue.empty()) {
    // A pool set to start with no copies: a growing one makes its first now, another has none.
    if (!pool || !pool->CanGrow || !pool->prefab) {
      engine::Log::Warning("Pool is empty: " + tag);
      return nullptr;
    }
    engine::GameObject* first = Copy(*pool);
    first->SetActive(true);
    queue.push_back(first);
    return first;
  }
  engine::GameObject* object = queue.front();
  queue.pop_front();
  for (const auto& c : object->components()) {
    if (c->destroyed()) continue;
    if (auto* pooled = dynamic_cast<IPooledObject*>(c.get())) pooled->onObjectSpawn();
  }
  // Only the front is tested: still shown means in use. With A and B both shown, A comes off, copy
  // C is handed out and the queue becomes B, C, A. A pool that cannot grow falls through and
  // reuses A while it is still shown.
  if (object->activeSelf() && pool && pool->CanGrow && pool->prefab) {
    engine::GameObject* copy = Copy(*pool);
    copy->SetActive(true);
    queue.push_back(copy);
    queue.push_back(object);
    return copy;
  }
  object->SetActive(true);
  queue.push_back(object);
  return object;
}

void ObjectPoolerScript::HideAllPoolObjects(const std::string& tag) {
  auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end()) {
    engine::Log::Warning("Tag Not Found " + tag);
    return;
  }
  for (engine::GameObject* object : it->second) object->SetActive(false);
}
