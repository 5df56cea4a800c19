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
  void SetFrameHooks(Component* component, uint8_t hooks, bool on);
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
  // Live components of the kind numbered target (isA tells whether a component is one), on
  // active objects: the first in creation order of objects (then of components), how many
  // there are (counting stops at limit), or all of them in that order.
  Component* FirstActiveOfKind(uint32_t target, bool (*isA)(Component*));
  size_t CountActiveOfKind(uint32_t target, bool (*isA)(Component*), size_t limit);
  std::vector<Component*> ActiveOfKind(uint32_t target, bool (*isA)(Component*));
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
  void Retire(Component* c);
  void RefreshActive(GameObject* o);
  void Index(Component* c);
  const std::vector<uint32_t>& TypesOfKind(uint32_t target, bool (*isA)(Component*));
  template <class F>
  void ForEachActiveOfKind(uint32_t target, bool (*isA)(Component*), F&& fn);
  static bool Earlier(const Component* a, const Component* b);
  void RunHook(std::vector<Component*>& list, void (Component::*hook)());
  std::vector<Component*>& FrameList(uint8_t hook);
  // Where a frame list is being run, so that a component switched off or on during the pass
  // keeps the ones after it visited exactly once.
  struct Pass {
    const std::vector<Component*>* list;
    size_t next;     // index of the next entry to visit
    uint64_t limit;  // entries attached from this order on came during the pass
    Pass* outer;
  };
  void Sweep();

  std::vector<std::unique_ptr<GameObject>> objects_;  // null where an object was destroyed
  std::vector<Ref<Component>> behaviours_;
  // Components by the per-frame hook they override, in attach order. Raw pointers: entries of
  // destroyed components are swept out before those are freed.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> fixedUpdaters_;
  // Live components by concrete type number (0: without a type), in no order.
  std::vector<std::vector<Component*>> live_;
  std::vector<const ComponentType*> types_;  // by type number
  // Per kind asked about: the concrete types that are of it (computed once, then kept up).
  struct Kind {
    bool known = false;
    bool (*isA)(Component*) = nullptr;
    std::vector<uint32_t> types;
  };
  std::vector<Kind> kinds_;
  uint64_t nextSerial_ = 1;
  uint64_t nextAttach_ = 1;
  Pass* pass_ = nullptr;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Object>> destroyAtEnd_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int batchDepth_ = 0;
  int buildingScene_ = 0;
  bool clearing_ = false;
  bool sweepNeeded_ = false;   // something was destroyed since the last sweep
  bool startsPending_ = false;  // something may have become ready to start
};

}  // namespace engine
