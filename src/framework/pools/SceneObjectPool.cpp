/*
 * Keeps clones of a template for reuse and records, process-wide, which pool each template and
 * clone belongs to. CreatePool registers the template and subscribes to the pool's own events;
 * those handlers, not the creating or disposing code, keep the registries current. A clone is made
 * parked, leaves the list through Pop and comes back through Push, and stays registered
 * throughout. The registries own the pools through shared pointers, so a pool lives on while its
 * template or a clone is still registered.
 */
#include "framework/pools/SceneObjectPool.h"

#include "engine/core/Objects.h"
#include "engine/core/StartupHooks.h"
#include "framework/log/GameLog.h"

using engine::GameObject;

std::map<SceneObjectPool::Key, std::shared_ptr<SceneObjectPool>> SceneObjectPool::_poolsByTemplates;
std::map<SceneObjectPool::Key, std::shared_ptr<SceneObjectPool>> SceneObjectPool::_poolsByInstances;
engine::Ref<GameObject> SceneObjectPool::_poolContainer;

struct SceneObjectPoolStartup {
  static void Run() { SceneObjectPool::ReloadInstance(); }
};

namespace {
// The initialiser is wanted for its side effect: it registers the hook that empties the static
// state at start-up.
const int kStartupHook = engine::StartupHooks::Add(&SceneObjectPoolStartup::Run);
}  // namespace

void SceneObjectPool::ReloadInstance() {
  (void)kStartupHook;
  _poolsByTemplates.clear();
  _poolsByInstances.clear();
  _poolContainer.Reset();
}

std::shared_ptr<SceneObjectPool> SceneObjectPool::CreatePool(GameObject* prefab) {
  if (!prefab || prefab->destroyed()) {
    GameLog::LogError(kLogTag, "CreatePool: no template");
    return nullptr;
  }
  EnsureContainer();
  Key key = KeyOf(prefab);
  // Checked before a pool is built, so a refused call leaves the existing registration untouched.
  if (_poolsByTemplates.contains(key)) {
    GameLog::LogError(kLogTag, "An item with the same key has already been added. Key: " + prefab->name());
    return nullptr;
  }
  std::shared_ptr<SceneObjectPool> pool(new SceneObjectPool(prefab));
  _poolsByTemplates.emplace(key, pool);
  // The handlers hold no strong reference: the pool owns them.
  std::weak_ptr<SceneObjectPool> weak = pool;
  SceneObjectPool* self = pool.get();
  // The registry entry itself is a strong reference, taken from the weak one at the moment a clone
  // is created.
  pool->OnInstanceCreated.AddListener(
      [weak](GameObject& instance) { _poolsByInstances[KeyOf(&instance)] = weak.lock(); });
  pool->OnInstanceDisposed.AddListener([](GameObject& instance) { _poolsByInstances.erase(KeyOf(&instance)); });
  // The pointer comparison matters when a pool is disposed again after its template got a new one:
  // the old pool then finds its successor under the same key and leaves it registered. The stored
  // key serves because it doesn't depend on the template still existing.
  pool->OnPoolDisposed.AddListener([self] {
    auto it = _poolsByTemplates.find(self->_templateKey);
    if (it != _poolsByTemplates.end() && it->second.get() == self) _poolsByTemplates.erase(it);
  });
  return pool;
}

std::shared_ptr<SceneObjectPool> SceneObjectPool::GetPoolOfTemplate(const GameObject* prefab) {
  auto it = _poolsByTemplates.find(KeyOf(prefab));
  return it == _poolsByTemplates.end() ? nullptr : it->second;
}

std::shared_ptr<SceneObjectPool> SceneObjectPool::GetPoolOfInstance(const GameObject* instance) {
  auto it = _poolsByInstances.find(KeyOf(instance));
  return it == _poolsByInstances.end() ? nullptr : it->second;
}

GameObject* SceneObjectPool::Container() { return _poolContainer.Get(); }

GameObject* SceneObjectPool::EnsureContainer() {
  if (!_poolContainer) {
    GameObject* container = GameObject::Create(kContainerName);
    engine::Objects::DontDestroyOnLoad(container);
    _poolContainer = container;
  }
  return _poolContainer.Get();
}

// Adds to what is already parked instead of topping up to a total: with 2 parked, Allocate(3)
// leaves 5. Zero or a negative count makes nothing.
void SceneObjectPool::Allocate(int preAllocateCount) {
  for (int i = 0; i < preAllocateCount; ++i) CreateInstance();
}

// Returns a clone that is still parked; a caller who wants to hand it out must take it off the
// list with TakeParked.
GameObject* SceneObjectPool::CreateInstance() {
  GameObject* prefab = _template.Get();
  if (!prefab) {
    GameLog::LogError(kLogTag, "The template of this pool was destroyed; no instance made");
    return nullptr;
  }
  EnsureContainer();  // it may have been destroyed since the pool was made
  // Deactivated inside the clone's batch, so nothing on it wakes before its first Pop.
  engine::World& world = engine::World::Get();
  world.BeginBatch();
  GameObject* instance =
      engine::Objects::Clone(prefab, engine::Vector3{}, engine::Quaternion::Identity(), _poolContainer.Get());
  if (instance) instance->SetActive(false);
  // The batch is closed before the null check so that a failed clone cannot leave it open.
  world.EndBatch();
  if (!instance) return nullptr;
  _parkedInstances.emplace_back(instance);
  RaiseOnInstanceCreated(*instance);
  return instance;
}

GameObject* SceneObjectPool::Pop(engine::Vector3 position, engine::Quaternion rotation, GameObject* parent) {
  GameObject* instance = TakeParked();
  // The new clone is already on the parked list, so CreateInstance's result only tells success.
  // Returning it directly would leave it parked while in use, and a later Pop could hand it out
  // again.
  if (!instance && CreateInstance()) instance = TakeParked();
  if (!instance) return nullptr;
  instance->transform().SetParent(parent ? &parent->transform() : nullptr, true);
  instance->transform().SetPosition(position);
  instance->transform().SetRotation(rotation);
  // Activated last, so code that runs on enabling finds the final parent and placement.
  instance->SetActive(true);
  RaiseOnInstancePopped(*instance);
  return instance;
}

GameObject* SceneObjectPool::TakeParked() {
  // A parked clone destroyed by other means is skipped (its registration stays until disposal).
  while (!_parkedInstances.empty()) {
    GameObject* instance = _parkedInstances.back().Get();
    _parkedInstances.pop_back();
    if (instance) return instance;
  }
  return nullptr;
}

void SceneObjectPool::Push(GameObject* instance) {
  if (!instance || instance->destroyed()) {
    GameLog::LogWarning(kLogTag, "Push: the object is gone; nothing parked");
    return;
  }
  EnsureContainer();
  instance->transform().SetParent(&_poolContainer->transform(), true);
  // Deactivation also cancels a return still pending in PushToPoolAfterDelay, so an object pushed
  // early is not pushed again by its timer.
  instance->SetActive(false);
  _parkedInstances.emplace_back(instance);
  RaiseOnInstancePushed(*instance);
}

void SceneObjectPool::DisposePool() {
  // The handlers below may drop the last registry reference to this pool.
  std::shared_ptr<SceneObjectPool> keep = GetPoolOfTemplate(_template.Get());
  while (!_parkedInstances.empty()) {
    GameObject* instance = _parkedInstances.back().Get();
    _parkedInstances.pop_back();
    if (!instance) continue;
    engine::Objects::Destroy(instance);
    RaiseOnInstanceDisposed(*instance);
  }
  // Raised after the parked clones are gone, so the template's registration is the last to be
  // dropped.
  RaiseOnPoolDisposed();
}
