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

  // The name is moved along (not passed by value) down to where it is kept.
  GameObject* CreateObject(std::string&& name, GameObject* parent);
  void Attach(GameObject* owner, std::unique_ptr<Component> component);
  void DestroyImmediate(Object* target);
  void DestroyAtEndOfFrame(Object* target);
  void SetActive(GameObject* object, bool active);
  // Changes whenever an object's own active flag is switched (a copy starts with its original's,
  // and making it changes Object::graphVersion): a list of the active children taken under one
  // value and one graph version still holds.
  static uint64_t activeFlagsVersion() { return activeFlagsVersion_; }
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
  // accept (when given) narrows FirstActiveOfKind to the components it says yes to.
  Component* FirstActiveOfKind(uint32_t target, bool (*isA)(Component*), bool (*accept)(Component*) = nullptr);
  size_t CountActiveOfKind(uint32_t target, bool (*isA)(Component*), size_t limit);
  std::vector<Component*> ActiveOfKind(uint32_t target, bool (*isA)(Component*));
  size_t ObjectCount() const;
  void Clear();

 private:
  static inline uint64_t activeFlagsVersion_ = 0;
  void Awaken(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void ActivateTree(GameObject* root);
  void DeactivateTree(GameObject* root);
  void CollectTree(GameObject* root, std::vector<GameObject*>& out);
  void DestroyComponentNow(Component* c);
  void DestroyObjectNow(GameObject* o);
  void CutLinksAcrossTheEdge(const std::vector<GameObject*>& tree);
  // A component leaves: destroyed, out of the lists by type (the frame lists drop it at the
  // sweep), and its object and those above it see their part of the graph change.
  void Retire(Component* c);
  // As Retire, but the objects above are left to the caller; false if it was gone already.
  bool Unlist(Component* c);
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
  void NoteStartCandidate(Component* c);
  void JoinStartPass(Component* c);
  void Sweep();

  // Reused lists for walking a tree; a hook may destroy or switch another tree meanwhile, so
  // each walk in progress holds its own. Plain pointers, not handles: what is destroyed stays in
  // memory until the end of the frame (deadObjects_, deadComponents_), so while a walk runs,
  // destroyed() on an entry reads as its handle would.
  struct Scratch {
    std::vector<GameObject*> tree;
    std::vector<Component*> comps;
  };
  class ScratchLease {
   public:
    explicit ScratchLease(World& world);
    ~ScratchLease();
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() const { return *scratch_; }
    Scratch* operator->() const { return scratch_; }

   private:
    World& world_;
    Scratch* scratch_;
  };

  // These two keep the places of what was destroyed as holes (null) and close them in one pass
  // once holes make up half of the list, so that a destruction costs the same whatever the size
  // of the world.
  std::vector<std::unique_ptr<GameObject>> objects_;  // null where an object was destroyed
  size_t objectHoles_ = 0;
  std::vector<Ref<Component>> behaviours_;
  size_t retiredComponents_ = 0;  // holes in behaviours_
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
  uint64_t nextAttach_ = 1;
  Pass* pass_ = nullptr;
  std::vector<Ref<Component>> pendingAwake_;
  // Components that may have become ready to start: attached, woken, enabled or switched on
  // since they were last looked at. Only those are looked at; each is flagged while listed.
  std::vector<Ref<Component>> startCandidates_;
  // The pass of RunStarts in progress: the candidates that join during it, by attach order (a
  // min-heap). One that comes later in attach order than the one starting now is still looked
  // at in this pass.
  struct StartEntry {
    uint64_t order = 0;
    Ref<Component> component;
    bool operator>(const StartEntry& other) const { return order > other.order; }
  };
  std::vector<StartEntry> startPass_;
  std::vector<StartEntry> startBatch_;  // the candidates a pass began with, in attach order
  bool startPassOpen_ = false;
  uint64_t startCursor_ = 0;
  std::vector<std::unique_ptr<Scratch>> scratch_;
  size_t scratchInUse_ = 0;
  std::vector<Ref<Object>> destroyAtEnd_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int batchDepth_ = 0;
  int buildingScene_ = 0;
  bool frameListsSwept_ = true;  // no destroyed component is left in the frame lists
};

}  // namespace engine
