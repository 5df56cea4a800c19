#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/pools/PoolBase.h"

// A pool of clones of one template. Parked clones wait inactive under one container object
// that all pools share and that is kept across scene loads; process-wide registries map each
// template and each clone to its pool (made new before the first scene, at every start-up).
// Misuse is reported through GameLog and leaves the registries as they were.
class SceneObjectPool final : public PoolBase<engine::GameObject> {
 public:
  static constexpr const char* kContainerName = "[SceneObjectPool]";
  static constexpr const char* kLogTag = "SceneObjectPool";

  // The pool of the template, empty. A template that already has a pool gets null (logged)
  // and keeps its pool.
  static std::shared_ptr<SceneObjectPool> CreatePool(engine::GameObject* prefab);
  static std::shared_ptr<SceneObjectPool> GetPoolOfTemplate(const engine::GameObject* prefab);
  static std::shared_ptr<SceneObjectPool> GetPoolOfInstance(const engine::GameObject* instance);
  // The shared container of parked clones, or null before the first pool.
  static engine::GameObject* Container();

  void Allocate(int preAllocateCount);
  // Takes the last parked clone (making one if none is left), puts it under parent (null: the
  // scene root) at the given world placement and activates it.
  engine::GameObject* Pop(engine::Vector3 position, engine::Quaternion rotation,
                          engine::GameObject* parent = nullptr);
  // Parks the object under the container, inactive, keeping its world placement.
  void Push(engine::GameObject* instance);
  // Destroys the parked clones top first and unregisters them and the template; clones that
  // are out stay as they are and still report this pool.
  void DisposePool() override;

  engine::GameObject* GetTemplate() const { return _template.Get(); }
  int ParkedCount() const { return static_cast<int>(_parkedInstances.size()); }

 private:
  friend struct SceneObjectPoolStartup;
  // Objects are keyed by slot and generation: a key is never reused by a later object.
  using Key = std::pair<uint32_t, uint32_t>;
  static Key KeyOf(const engine::Object* object) {
    return object ? Key{object->refIndex(), object->refGeneration()} : Key{0, 0};
  }

  explicit SceneObjectPool(engine::GameObject* prefab) : _template(prefab), _templateKey(KeyOf(prefab)) {}
  static void ReloadInstance();
  static engine::GameObject* EnsureContainer();
  engine::GameObject* CreateInstance();
  engine::GameObject* TakeParked();

  std::vector<engine::Ref<engine::GameObject>> _parkedInstances;
  engine::Ref<engine::GameObject> _template;
  Key _templateKey;

  static std::map<Key, std::shared_ptr<SceneObjectPool>> _poolsByTemplates;
  static std::map<Key, std::shared_ptr<SceneObjectPool>> _poolsByInstances;
  static engine::Ref<engine::GameObject> _poolContainer;
};
