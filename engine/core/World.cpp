#include "engine/core/World.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

// --- GameObject / Component glue ---

GameObject::GameObject(std::string&& name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}

// A switch to the state the object already has changes nothing: it is passed over before the
// world is looked up (panels switch their parts to where they are on every refresh).
void GameObject::SetActive(bool active) {
  if (active != activeSelf_) World::Get().SetActive(this, active);
}

namespace {
// Every tag given so far; a deque keeps each where it is as more are added.
std::deque<std::string>& Tags() {
  static std::deque<std::string>* tags = new std::deque<std::string>();
  return *tags;
}
}  // namespace

const std::string& GameObject::UntaggedTag() {
  static const std::string& untagged = SharedTag(std::string(kUntagged));
  return untagged;
}

const std::string& GameObject::SharedTag(std::string tag) {
  std::deque<std::string>& tags = Tags();
  for (const std::string& known : tags) {
    if (known == tag) return known;
  }
  return tags.emplace_back(std::move(tag));
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  World::Get().Attach(this, std::move(component));
}

Transform& Component::transform() const { return owner_->transform(); }

// Never freed, as tags are not.
const std::string& Component::UnattachedName() {
  static const std::string* name = new std::string("Component");
  return *name;
}

void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(this, enabled); }

void Component::SetFrameHooks(uint8_t hooks, bool on) { World::Get().SetFrameHooks(this, hooks, on); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && !destroyed() && owner_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine, std::string_view name) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::Error("Step '" + std::string(name) + "' not started: object '" + (owner_ ? owner_->name() : "?") +
               "' is inactive");
    return {};
  }
  return Scheduler::Start(std::move(routine), this, name);
}

void Component::StopCoroutine(Coroutine coroutine) { Scheduler::Stop(coroutine); }
void Component::StopCoroutine(std::string_view name) { Scheduler::StopNamed(this, name); }
void Component::StopAllCoroutines() { Scheduler::StopAll(this); }

void Component::Invoke(std::string name, double delay, std::function<void()> fn) {
  Scheduler::After(delay, std::move(fn), this, {.name = std::move(name)});
}

void Component::InvokeRepeating(std::string name, double delay, double rate, std::function<void()> fn) {
  Scheduler::After(delay, std::move(fn), this, {.name = std::move(name), .repeatEvery = rate});
}

void Component::CancelInvoke(std::string_view name) { Scheduler::CancelNamed(this, name); }
void Component::CancelInvoke() { Scheduler::CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return Scheduler::IsPending(this, name); }

// --- creation ---

GameObject* World::CreateObject(std::string&& name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = buildingScene_;
  raw->slot_ = static_cast<uint32_t>(objects_.size());
  objects_.push_back(std::move(object));
  if (parent) {
    raw->transform_.parent_ = &parent->transform_;
    parent->transform_.AddChild(&raw->transform_);
    parent->transform_.TreeChanged();
    raw->scene_ = parent->scene_;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return raw;
}

void World::Attach(GameObject* owner, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = owner;
  // Not SetName: a component has no rename hook, and TreeChanged below moves the graph version.
  // The object's name is shown, not copied; the object hands out copies if it is renamed.
  c->shownName_ = &owner->name_;
  owner->components_.push_back(std::move(component));
  owner->transform_.TreeChanged();
  behaviours_.emplace_back(c);
  c->attachOrder_ = nextAttach_++;
  uint8_t listed = c->hooks_ & ~c->hooksOff_;
  if (listed & Component::kUpdateHook) updaters_.push_back(c);
  if (listed & Component::kLateUpdateHook) lateUpdaters_.push_back(c);
  if (listed & Component::kFixedUpdateHook) fixedUpdaters_.push_back(c);
  Index(c);
  NoteStartCandidate(c);
  if (batchDepth_ > 0) {
    pendingAwake_.emplace_back(c);
  } else if (owner->activeInHierarchy()) {
    Awaken(c);
    if (c->enabled_ && !c->destroyed()) Enable(c);
  }
}

void World::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Awake may build more objects; those join the list and are handled in this pass.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i].Get();
    if (!c || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
    Awaken(c);
    if (c->enabled_ && !c->destroyed()) Enable(c);
  }
  pendingAwake_.clear();
}

void World::Awaken(Component* c) {
  c->awoken_ = true;
  NoteStartCandidate(c);
  c->Awake();
}

void World::Enable(Component* c) {
  if (c->enableApplied_) return;
  c->enableApplied_ = true;
  c->OnEnable();
}

void World::Disable(Component* c) {
  if (!c->enableApplied_) return;
  c->enableApplied_ = false;
  c->OnDisable();
}

// --- activation ---

void World::CollectTree(GameObject* root, std::vector<GameObject*>& out) {
  out.push_back(root);
  for (Transform* child : root->transform_.children_) CollectTree(child->gameObject(), out);
}

World::ScratchLease::ScratchLease(World& world) : world_(world) {
  if (world.scratchInUse_ == world.scratch_.size()) world.scratch_.push_back(std::make_unique<Scratch>());
  scratch_ = world.scratch_[world.scratchInUse_++].get();
}

World::ScratchLease::~ScratchLease() {
  scratch_->tree.clear();
  scratch_->comps.clear();
  --world_.scratchInUse_;
}

void World::ActivateTree(GameObject* root) {
  ScratchLease scratch(*this);
  std::vector<GameObject*>& tree = scratch->tree;
  CollectTree(root, tree);
  std::vector<Component*>& comps = scratch->comps;
  for (GameObject* o : tree) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components_) comps.push_back(c.get());
  }
  if (batchDepth_ > 0) {
    for (Component* c : comps) pendingAwake_.emplace_back(c);
    return;
  }
  for (Component* c : comps) {
    if (c->destroyed() || !c->owner_->activeInHierarchy()) continue;
    if (!c->awoken_) Awaken(c);
    if (c->enabled_ && !c->destroyed()) Enable(c);
  }
}

void World::DeactivateTree(GameObject* root) {
  ScratchLease scratch(*this);
  std::vector<GameObject*>& tree = scratch->tree;
  CollectTree(root, tree);
  std::vector<Component*>& comps = scratch->comps;
  for (GameObject* o : tree) {
    for (auto& c : o->components_) comps.push_back(c.get());
  }
  for (Component* c : comps) {
    if (c->destroyed()) continue;
    Scheduler::StopAll(c);
    Disable(c);
  }
}

void World::SetActive(GameObject* object, bool active) {
  if (!object || object->destroyed() || object->activeSelf_ == active) return;
  bool wasActive = object->activeInHierarchy();
  object->activeSelf_ = active;
  ++activeFlagsVersion_;
  RefreshActive(object);
  bool nowActive = object->activeInHierarchy();
  if (!wasActive && nowActive) ActivateTree(object);
  if (wasActive && !nowActive) DeactivateTree(object);
}

void World::OnReparented(GameObject* object, bool wasActiveInHierarchy) {
  RefreshActive(object);
  bool nowActive = object->activeInHierarchy();
  if (!wasActiveInHierarchy && nowActive) ActivateTree(object);
  if (wasActiveInHierarchy && !nowActive) DeactivateTree(object);
  if (Transform* p = object->transform_.parent_) object->scene_ = p->gameObject()->scene_;
}

void World::SetEnabled(Component* c, bool enabled) {
  if (!c || c->destroyed() || c->enabled_ == enabled) return;
  c->enabled_ = enabled;
  if (enabled) NoteStartCandidate(c);
  if (!c->owner_->activeInHierarchy() || !c->awoken_) return;
  if (enabled) {
    Enable(c);
  } else {
    Disable(c);
  }
}

void World::RefreshActive(GameObject* o) {
  const Transform* parent = o->transform_.parent_;
  bool active = o->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (active == o->activeInHierarchy_) return;  // everything below depends only on this flag
  o->activeInHierarchy_ = active;
  if (active) {
    for (auto& c : o->components_) NoteStartCandidate(c.get());
  }
  for (Transform* child : o->transform_.children_) RefreshActive(child->gameObject());
}

int World::RootSiblingIndex(const GameObject* object) const {
  int index = 0;
  for (const auto& o : objects_) {
    if (!o || o->destroyed() || o->transform_.parent_) continue;
    if (o.get() == object) return index;
    ++index;
  }
  return -1;
}

// --- destruction ---

void World::DestroyAtEndOfFrame(Object* target) {
  if (target && !target->destroyed()) destroyAtEnd_.emplace_back(target);
}

void World::DestroyImmediate(Object* target) {
  if (!target || target->destroyed() || target->dying_) return;
  if (auto* o = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(o);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(c);
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* owner = c->owner_;
  Ref<Component> ref(c);
  c->dying_ = true;
  Scheduler::StopAll(c);
  Scheduler::CancelAll(c);
  Disable(c);
  if (!ref) return;  // OnDisable destroyed it already
  if (c->awoken_) c->OnDestroy();
  if (!ref) return;
  Retire(c);
  auto& list = owner->components_;
  // Off the list, it would not hear of a rename: it keeps the name it shows now.
  c->KeepShownName();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      deadComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void World::DestroyObjectNow(GameObject* root) {
  ScratchLease scratch(*this);
  std::vector<GameObject*>& tree = scratch->tree;
  CollectTree(root, tree);
  std::vector<Component*>& comps = scratch->comps;
  for (GameObject* o : tree) {
    o->dying_ = true;
    for (auto& c : o->components_) {
      c->dying_ = true;
      comps.push_back(c.get());
    }
  }
  // StopAll and CancelAll have nothing to do for an object without steps or calls of its own
  // while no entry is orphaned (they check the same counts first): most pieces are passed over.
  auto maySchedule = [](const Object* o) {
    return o->steps_ + o->calls_ > 0 || Object::orphanSteps_ + Object::orphanCalls_ > 0;
  };
  // Mark first so that hooks see the tree as going away and cannot destroy it twice.
  for (Component* c : comps) {
    if (c->destroyed()) continue;
    if (maySchedule(c)) {
      Scheduler::StopAll(c);
      Scheduler::CancelAll(c);
    }
    Disable(c);
  }
  for (Component* c : comps) {
    if (!c->destroyed() && c->awoken_) c->OnDestroy();
  }
  for (GameObject* o : tree) {
    if (o->destroyed() || !maySchedule(o)) continue;
    Scheduler::StopAll(o);
    Scheduler::CancelAll(o);
  }
  CutLinksAcrossTheEdge(tree);
  // The components leave with one stamp for the whole tree: what lies above a component that
  // goes gets it once. A walk up stops at an object an earlier walk of this loop already stamped,
  // since that one's ancestors have it too; no hook runs in between that could read or move them.
  uint64_t stamp = ++Object::graphVersion_;
  for (GameObject* o : tree) {
    if (o->destroyed()) continue;
    bool retired = false;
    for (auto& c : o->components_) retired |= Unlist(c.get());
    if (retired) o->transform_.StampTree(stamp);
    o->Unregister();
    // Free later: the caller may still be running inside one of these components.
    deadObjects_.push_back(std::move(objects_[o->slot_]));
    ++objectHoles_;
  }
}

// Hooks may have moved objects across the dying tree's edge, or made new ones inside it. What
// dies leaves its live parent (the root always had one of those, if any), and what lives leaves
// its dying parent for the top of the scene: else a survivor keeps a pointer to freed memory.
void World::CutLinksAcrossTheEdge(const std::vector<GameObject*>& tree) {
  for (GameObject* o : tree) {
    if (o->destroyed()) continue;
    Transform& t = o->transform_;
    if (t.parent_ && !t.parent_->gameObject()->dying_) {
      t.DetachFromParent();
      RefreshActive(o);
    }
    for (size_t i = t.children_.size(); i-- > 0;) {
      if (i >= t.children_.size()) continue;  // a hook run by the move took more than one
      GameObject* child = t.children_[i]->gameObject();
      if (child->dying_) continue;
      Log::Warning("'" + child->name() + "' was put under '" + o->name() +
                   "' while that was being destroyed: it stays, at the top of the scene");
      child->transform_.SetParent(nullptr);
    }
  }
}

void World::Retire(Component* c) {
  if (Unlist(c) && c->owner_) c->owner_->transform_.TreeChanged();
}

bool World::Unlist(Component* c) {
  if (c->destroyed()) return false;
  c->Unregister();
  ++retiredComponents_;
  frameListsSwept_ = false;
  if (c->typeSlot_ < 0) return true;
  uint32_t type = c->type_ ? c->type_->id() : 0;
  std::vector<Component*>& list = live_[type];
  Component* last = list.back();
  list[static_cast<size_t>(c->typeSlot_)] = last;
  last->typeSlot_ = c->typeSlot_;
  list.pop_back();
  c->typeSlot_ = -1;
  return true;
}

// Destroyed components leave the frame lists before their memory goes. The other lists close
// their holes once they make up half of them; the order of what stays is kept.
void World::Sweep() {
  if (!frameListsSwept_) {
    frameListsSwept_ = true;
    auto gone = [](const Component* c) { return c->destroyed(); };
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(fixedUpdaters_, gone);
  }
  if (retiredComponents_ > 0 && retiredComponents_ * 2 >= behaviours_.size()) {
    retiredComponents_ = 0;
    std::erase_if(behaviours_, [](const Ref<Component>& r) { return !r; });
  }
  if (objectHoles_ > 0 && objectHoles_ * 2 >= objects_.size()) {
    objectHoles_ = 0;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return !p; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = static_cast<uint32_t>(i);
  }
}

// --- live components by type ---

void World::Index(Component* c) {
  uint32_t type = c->type_ ? c->type_->id() : 0;
  if (type >= live_.size()) {
    // Grown by doubling: type numbers are handed out one by one as new types appear.
    size_t size = std::max<size_t>(type + 1, live_.size() * 2);
    live_.resize(size);
    types_.resize(size, nullptr);
  }
  types_[type] = c->type_;
  std::vector<Component*>& list = live_[type];
  c->typeSlot_ = static_cast<int32_t>(list.size());
  list.push_back(c);
  if (list.size() > 1 || type == 0) return;
  // A type with live components again: the kinds already asked about learn whether it is one.
  for (size_t k = 0; k < kinds_.size(); ++k) {
    Kind& kind = kinds_[k];
    if (!kind.known || std::find(kind.types.begin(), kind.types.end(), type) != kind.types.end()) continue;
    if (c->type_->Is(static_cast<uint32_t>(k), c, kind.isA)) kind.types.push_back(type);
  }
}

const std::vector<uint32_t>& World::TypesOfKind(uint32_t target, bool (*isA)(Component*)) {
  if (target >= kinds_.size()) kinds_.resize(target + 1);
  Kind& kind = kinds_[target];
  if (!kind.known) {
    kind.known = true;
    kind.isA = isA;
    for (uint32_t type = 1; type < live_.size(); ++type) {
      if (!live_[type].empty() && types_[type]->Is(target, live_[type].front(), isA)) kind.types.push_back(type);
    }
  }
  return kind.types;
}

template <class F>
void World::ForEachActiveOfKind(uint32_t target, bool (*isA)(Component*), F&& fn) {
  for (uint32_t type : TypesOfKind(target, isA)) {
    for (Component* c : live_[type]) {
      if (c->owner_->activeInHierarchy_) fn(c);
    }
  }
  if (!live_.empty()) {
    for (Component* c : live_[0]) {
      if (c->owner_->activeInHierarchy_ && isA(c)) fn(c);
    }
  }
}

bool World::Earlier(const Component* a, const Component* b) {
  if (a->owner_ != b->owner_) return a->owner_->slot_ < b->owner_->slot_;
  for (const auto& c : a->owner_->components_) {
    if (c.get() == a) return c.get() != b;
    if (c.get() == b) return false;
  }
  return false;
}

Component* World::FirstActiveOfKind(uint32_t target, bool (*isA)(Component*), bool (*accept)(Component*)) {
  Component* first = nullptr;
  ForEachActiveOfKind(target, isA, [&](Component* c) {
    if ((!first || Earlier(c, first)) && (!accept || accept(c))) first = c;
  });
  return first;
}

size_t World::CountActiveOfKind(uint32_t target, bool (*isA)(Component*), size_t limit) {
  size_t count = 0;
  ForEachActiveOfKind(target, isA, [&](Component*) { ++count; });
  return std::min(count, limit);
}

std::vector<Component*> World::ActiveOfKind(uint32_t target, bool (*isA)(Component*)) {
  std::vector<Component*> out;
  ForEachActiveOfKind(target, isA, [&](Component* c) { out.push_back(c); });
  std::sort(out.begin(), out.end(), Earlier);
  return out;
}

// --- frame phases ---

// Only attaching, waking, enabling or switching on makes a component ready to start: each of
// those lists it here, so a component that is not ready is looked at again only after one.
void World::NoteStartCandidate(Component* c) {
  if (c->started_ || c->startCandidate_) return;
  c->startCandidate_ = true;
  if (startPassOpen_ && c->attachOrder_ > startCursor_) {
    JoinStartPass(c);
  } else {
    startCandidates_.emplace_back(c);
  }
}

// Out of line: it is rare, and inlined it would make every call above set up for the heap.
[[gnu::noinline]] void World::JoinStartPass(Component* c) {
  startPass_.push_back({c->attachOrder_, Ref<Component>(c)});
  std::push_heap(startPass_.begin(), startPass_.end(), std::greater<>());
}

// Starts the ready candidates in attach order. One that becomes ready during the pass is
// started in it when it comes later in attach order than the one starting, else next frame.
void World::RunStarts() {
  if (startCandidates_.empty() || startPassOpen_) return;
  // Candidates mostly come in attach order already; those that join during the pass go
  // through the heap.
  std::vector<StartEntry>& batch = startBatch_;
  for (auto& r : startCandidates_) {
    if (Component* c = r.Get()) batch.push_back({c->attachOrder_, r});
  }
  startCandidates_.clear();
  auto earlier = [](const StartEntry& a, const StartEntry& b) { return a.order < b.order; };
  if (!std::is_sorted(batch.begin(), batch.end(), earlier)) std::sort(batch.begin(), batch.end(), earlier);
  startPassOpen_ = true;
  size_t next = 0;
  while (next < batch.size() || !startPass_.empty()) {
    StartEntry entry;
    if (!startPass_.empty() && (next == batch.size() || startPass_.front().order < batch[next].order)) {
      std::pop_heap(startPass_.begin(), startPass_.end(), std::greater<>());
      entry = startPass_.back();
      startPass_.pop_back();
    } else {
      entry = batch[next++];
    }
    startCursor_ = entry.order;
    Component* c = entry.component.Get();
    if (!c) continue;
    c->startCandidate_ = false;
    if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  batch.clear();
  startPassOpen_ = false;
  startCursor_ = 0;
}

// Components added during the pass wait for the next one (they have not started yet anyway).
void World::RunHook(std::vector<Component*>& list, void (Component::*hook)()) {
  if (list.empty()) return;
  Pass pass{&list, 0, nextAttach_, pass_};
  pass_ = &pass;
  struct Restore {
    Pass*& current;
    Pass* outer;
    ~Restore() { current = outer; }
  } restore{pass_, pass.outer};
  while (pass.next < list.size() && list[pass.next]->attachOrder_ < pass.limit) {
    Component* c = list[pass.next++];
    if (!c->destroyed() && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) (c->*hook)();
  }
}

std::vector<Component*>& World::FrameList(uint8_t hook) {
  if (hook == Component::kUpdateHook) return updaters_;
  if (hook == Component::kLateUpdateHook) return lateUpdaters_;
  return fixedUpdaters_;
}

// A switched-off component leaves its list and comes back to its attach-order place, so that
// lists hold only what is visited; passes running over the list move with the change.
void World::SetFrameHooks(Component* c, uint8_t hooks, bool on) {
  for (uint8_t hook : {Component::kUpdateHook, Component::kLateUpdateHook, Component::kFixedUpdateHook}) {
    if (!(hooks & hook & c->hooks_) || ((c->hooksOff_ & hook) == 0) == on) continue;
    c->hooksOff_ = static_cast<uint8_t>(on ? c->hooksOff_ & ~hook : c->hooksOff_ | hook);
    if (!c->owner_ || c->destroyed()) continue;  // not listed yet, or no more
    std::vector<Component*>& list = FrameList(hook);
    auto at = std::lower_bound(list.begin(), list.end(), c->attachOrder_,
                               [](const Component* e, uint64_t order) { return e->attachOrder_ < order; });
    size_t index = static_cast<size_t>(at - list.begin());
    if (on) {
      list.insert(at, c);
    } else {
      if (at == list.end() || *at != c) continue;
      list.erase(at);
    }
    for (Pass* p = pass_; p; p = p->outer) {
      if (p->list == &list && index < p->next) p->next = on ? p->next + 1 : p->next - 1;
    }
  }
}

void World::RunUpdate() { RunHook(updaters_, &Component::Update); }
void World::RunLateUpdate() { RunHook(lateUpdaters_, &Component::LateUpdate); }
void World::RunFixedUpdate() { RunHook(fixedUpdaters_, &Component::FixedUpdate); }

void World::EndFrame() {
  // Destroying may queue more destruction (OnDestroy calling Destroy); run until settled.
  while (!destroyAtEnd_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyAtEnd_);
    for (auto& r : batch) DestroyImmediate(r.Get());
  }
  Sweep();
  deadComponents_.clear();
  deadObjects_.clear();
}

void World::BroadcastQuit() {
  std::vector<Ref<Component>> all(behaviours_.begin(), behaviours_.end());
  for (auto& r : all) {
    if (Component* c = r.Get(); c && c->awoken_) c->OnApplicationQuit();
  }
}

void World::BroadcastPause(bool paused) {
  std::vector<Ref<Component>> all(behaviours_.begin(), behaviours_.end());
  for (auto& r : all) {
    if (Component* c = r.Get(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void World::BroadcastFocus(bool focused) {
  std::vector<Ref<Component>> all(behaviours_.begin(), behaviours_.end());
  for (auto& r : all) {
    if (Component* c = r.Get(); c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
  }
}

// --- scenes ---

void World::KeepAcrossLoads(GameObject* object) {
  if (!object || object->destroyed()) return;
  if (object->transform_.parent_) {
    Log::Warning("Only root objects can be kept across scene loads: '" + object->name() + "'");
    return;
  }
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* o : tree) o->scene_ = kKeptScene;
}

void World::DestroySceneObjects(int scene) {
  std::vector<Ref<GameObject>> roots;
  for (auto& o : objects_) {
    if (o && !o->destroyed() && !o->transform_.parent_ && o->scene_ == scene) roots.emplace_back(o.get());
  }
  for (auto& r : roots) DestroyImmediate(r.Get());
}

size_t World::ObjectCount() const {
  size_t n = 0;
  for (const auto& o : objects_) n += (o && !o->destroyed()) ? 1 : 0;
  return n;
}

void World::Clear() {
  std::vector<Ref<GameObject>> roots;
  for (auto& o : objects_) {
    if (o && !o->destroyed() && !o->transform_.parent_) roots.emplace_back(o.get());
  }
  for (auto& r : roots) DestroyImmediate(r.Get());
  objects_.clear();
  objectHoles_ = 0;
  behaviours_.clear();
  retiredComponents_ = 0;
  updaters_.clear();
  lateUpdaters_.clear();
  fixedUpdaters_.clear();
  frameListsSwept_ = true;
  pendingAwake_.clear();
  startCandidates_.clear();
  startPass_.clear();
  startBatch_.clear();
  startPassOpen_ = false;
  startCursor_ = 0;
  destroyAtEnd_.clear();
  deadComponents_.clear();
  deadObjects_.clear();
  batchDepth_ = 0;
  buildingScene_ = 0;
}

// --- cloning ---

GameObject* World::Clone(GameObject* original, GameObject* parent) {
  if (!original || original->destroyed()) return nullptr;
  BeginBatch();
  GameObject* copy = CreateObject(std::string(original->name()), parent);
  copy->tag_ = original->tag_;
  copy->layer_ = original->layer_;
  copy->activeSelf_ = original->activeSelf_;
  RefreshActive(copy);
  Transform& t = copy->transform_;
  t.localPosition_ = original->transform_.localPosition_;
  t.localRotation_ = original->transform_.localRotation_;
  t.localScale_ = original->transform_.localScale_;
  t.Moved();
  for (auto& c : original->components_) {
    if (c->destroyed()) continue;
    ComponentType::CloneFn cloneFn = c->type_ ? c->type_->cloneFn() : nullptr;
    if (!cloneFn) {
      Log::Warning("Component on '" + original->name() + "' cannot be copied; the clone goes without it");
      continue;
    }
    std::unique_ptr<Component> dup = cloneFn(*c);
    dup->type_ = c->type_;  // whatever the copy's own constructor did
    dup->hooks_ = c->hooks_;
    Attach(copy, std::move(dup));
  }
  std::vector<GameObject*> children;
  for (Transform* child : original->transform_.children_) children.push_back(child->gameObject());
  for (GameObject* child : children) Clone(child, copy);
  EndBatch();
  return copy;
}

}  // namespace engine
