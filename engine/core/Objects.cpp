#include "engine/core/Objects.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, Objects::TemplateBuilder, std::less<>>& Templates() {
  static std::map<std::string, Objects::TemplateBuilder, std::less<>> templates;
  return templates;
}
}  // namespace

void Objects::RegisterTemplate(std::string name, TemplateBuilder builder) {
  Templates()[std::move(name)] = std::move(builder);
}

bool Objects::HasTemplate(std::string_view name) { return Templates().find(name) != Templates().end(); }

GameObject* Objects::Instantiate(std::string_view templateName, GameObject* parent) {
  auto it = Templates().find(templateName);
  if (it == Templates().end()) {
    Log::Error("No template named '" + std::string(templateName) + "'");
    return nullptr;
  }
  World& world = World::Get();
  world.BeginBatch();
  GameObject* root = it->second(parent);
  world.EndBatch();
  return root;
}

GameObject* Objects::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                 GameObject* parent) {
  World& world = World::Get();
  world.BeginBatch();  // placed before anything wakes up
  GameObject* root = Instantiate(templateName, parent);
  if (root) {
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
  }
  world.EndBatch();
  return root;
}

GameObject* Objects::Clone(GameObject* original, GameObject* parent) { return World::Get().Clone(original, parent); }

GameObject* Objects::Clone(GameObject* original, Vector3 position, Quaternion rotation, GameObject* parent) {
  World& world = World::Get();
  world.BeginBatch();
  GameObject* copy = world.Clone(original, parent);
  if (copy) {
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
  }
  world.EndBatch();
  return copy;
}

void Objects::Destroy(Object* target, double delay) {
  if (!target || target->destroyed()) return;
  if (delay <= 0) {
    World::Get().DestroyAtEndOfFrame(target);
    return;
  }
  Ref<Object> ref(target);
  // Owned by the target itself, so the call goes away if something else destroys it first.
  Scheduler::After(delay, [ref] { World::Get().DestroyImmediate(ref.Get()); }, target);
}

void Objects::DestroyImmediate(Object* target) { World::Get().DestroyImmediate(target); }

void Objects::DontDestroyOnLoad(GameObject* object) { World::Get().KeepAcrossLoads(object); }

namespace {

// The last answers of Find. An answer depends on the objects' names, places and active flags
// alone, so it holds while neither the graph (objects made, renamed, moved or destroyed) nor an
// active flag has changed: a caller that looks for the same names frame after frame (a button
// that is not there yet) searches again only after something changed.
struct FoundByName {
  std::string name;
  uint64_t graph = 0;
  uint64_t activeFlags = 0;
  GameObject* found = nullptr;
};
constexpr size_t kFoundKept = 8;

struct FoundCache {
  std::array<FoundByName, kFoundKept> entries;
  size_t next = 0;  // the entry the next new name takes
};

FoundCache& Found() {
  static FoundCache cache;
  return cache;
}

GameObject* Search(std::string_view nameOrPath);

}  // namespace

GameObject* Objects::Find(std::string_view nameOrPath) {
  const uint64_t graph = Object::graphVersion();
  const uint64_t activeFlags = World::activeFlagsVersion();
  FoundCache& cache = Found();
  FoundByName* entry = nullptr;
  for (FoundByName& e : cache.entries) {
    if (e.name == nameOrPath) entry = &e;
  }
  if (entry && entry->graph == graph && entry->activeFlags == activeFlags) return entry->found;
  if (!entry) {
    entry = &cache.entries[cache.next];
    cache.next = (cache.next + 1) % kFoundKept;
    entry->name.assign(nameOrPath);
  }
  entry->found = Search(nameOrPath);
  entry->graph = graph;
  entry->activeFlags = activeFlags;
  return entry->found;
}

namespace {

GameObject* Search(std::string_view nameOrPath) {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  World::Get().ForEachObject([&](GameObject* o) {
    if (found || !o->activeInHierarchy()) return;
    if (slash == std::string_view::npos) {
      if (o->name() == nameOrPath) found = o;
      return;
    }
    if (o->transform().parent() || o->name() != first) return;
    Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
  });
  return found;
}

}  // namespace

GameObject* Objects::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Get().ForEachObject([&](GameObject* o) {
    if (!found && o->activeInHierarchy() && o->CompareTag(tag)) found = o;
  });
  return found;
}

std::vector<GameObject*> Objects::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::Get().ForEachObject([&](GameObject* o) {
    if (o->activeInHierarchy() && o->CompareTag(tag)) out.push_back(o);
  });
  return out;
}

}  // namespace engine
