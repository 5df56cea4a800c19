#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Owns every scene object and runs their life cycle. Game code reaches it through GameObject,
// Component and Objects; the App drives the per-frame calls.
class World {
 public:
  static constexpr int kKeptScene = -1;  // objects kept across scene loads

  static World& Get();

  GameObject* CreateObject(std::string name, GameObject* parent);
  void Attach(GameObject* owner, std::unique_ptr<Component> component, Component::CloneFn cloneFn);
  void DestroyImmediate(Object* target);
  void DestroyAtEndOfFrame(Object* target);
  void SetActive(GameObject* object, bool active);
  void SetEnabled(Component* component, bool enabled);
  void OnReparented(GameObject* object, bool wasActiveInHierarchy);
  int RootSiblingIndex(const GameObject* object) const;
  GameObject* Clone(GameObject* original, GameObject* parent);

  // While a batch is open (a scene or a template being built), Awake and OnEnable wait until
  // the whole batch exists, so that managers can find each other in Awake.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Frame phases.
  void RunStarts();
  void RunUpdate();
  void RunLateUpdate();
  void RunFixedUpdate();
  void EndFrame();
  void BroadcastQuit();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);

  // Scenes.
  int buildingScene() const { return buildingScene_; }
  void SetBuildingScene(int scene) { buildingScene_ = scene; }
  void KeepAcrossLoads(GameObject* object);
  void DestroySceneObjects(int scene);

  // Queries, in creation order.
  template <class F>
  void ForEachObject(F&& fn) const {
    for (const auto& o : objects_) {
      if (o && !o->destroyed()) fn(o.get());
    }
  }
  size_t ObjectCount() const;
  void Clear();

 private:
  void Awaken(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void ActivateTree(GameObject* root);
  void DeactivateTree(GameObject* root);
  void CollectTree(GameObject* root, std::vector<GameObject*>& out);
  void DestroyComponentNow(Component* c);
  void DestroyObjectNow(GameObject* o);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Component>> behaviours_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Object>> destroyAtEnd_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int batchDepth_ = 0;
  int buildingScene_ = 0;
  bool clearing_ = false;
};

}  // namespace engine
