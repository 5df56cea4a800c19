/*
 * Queues scene loads and carries out at most one per ProcessPending call: the old scene's objects
 * go, a new handle and name are set, and the builder runs inside one World batch. Only then is the
 * operation marked done, the listeners called and the request's own callback run. Until that call
 * the active name and handle stay those of the old scene.
 */
#include "engine/core/Scenes.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Pending {
  std::shared_ptr<Scenes::LoadOperation> op;
  std::function<void()> onLoaded;
  int requestFrame;
  Scenes::Builder build;  // empty: the registered one
};

struct State {
  std::string active;
  // 0 until the first load, which gets 1.
  int handle = 0;
  int nextHandle = 1;
  std::vector<Pending> pending;  // in order of request; rarely more than one
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
  int nextListener = 1;
};

// Looked at every frame (ProcessPending): constant-initialised, so no first-use guard is tested
// on each use, and never destroyed.
ORBILUNE_CONSTINIT_STRING NeverDestroyed<State> state;
State& S() { return state.value; }

std::map<std::string, Scenes::Builder, std::less<>>& Registry() {
  static std::map<std::string, Scenes::Builder, std::less<>> registry;
  return registry;
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Scenes::IsRegistered(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::shared_ptr<const Scenes::LoadOperation> Scenes::LoadAsync(std::string name, std::function<void()> onLoaded) {
  return LoadWith(std::move(name), {}, std::move(onLoaded));
}

std::shared_ptr<const Scenes::LoadOperation> Scenes::LoadWith(std::string name, Builder build,
                                                              std::function<void()> onLoaded) {
  auto op = std::make_shared<LoadOperation>();
  op->sceneName = name;
  // The operation returned for an unknown name is never queued: isDone stays false and onLoaded is
  // dropped.
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' cannot be loaded: no such scene");
    return op;
  }
  S().pending.push_back({op, std::move(onLoaded), Time::frameCount(), std::move(build)});
  return op;
}

const std::string& Scenes::ActiveName() { return S().active; }
int Scenes::ActiveHandle() { return S().handle; }
bool Scenes::IsLoading() { return !S().pending.empty(); }

int Scenes::AddLoadedListener(std::function<void(const std::string&)> listener) {
  int id = S().nextListener++;
  S().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Scenes::RemoveLoadedListener(int id) {
  std::erase_if(S().listeners, [id](const auto& l) { return l.first == id; });
}

void Scenes::ProcessPending() {
  State& s = S();
  // A request made in frame 10 runs in frame 11 at the earliest. Testing the front is enough, as
  // later entries are no older.
  if (s.pending.empty() || s.pending.front().requestFrame >= Time::frameCount()) return;
  // Moved out before anything runs, because a builder or callback may request another load and so
  // reallocate the vector.
  Pending p = std::move(s.pending.front());
  s.pending.erase(s.pending.begin());
  World& world = World::Get();
  world.DestroySceneObjects(s.handle);
  s.handle = s.nextHandle++;
  s.active = p.op->sceneName;
  world.SetBuildingScene(s.handle);
  world.BeginBatch();
  if (p.build) {
    p.build();
  } else {
    Registry()[p.op->sceneName]();
  }
  world.EndBatch();
  p.op->progress = 1;
  p.op->isDone = true;
  // A copy, so listeners may add or remove listeners during the loop; one removed meanwhile is
  // still called this time.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(s.active);
  if (p.onLoaded) p.onLoaded();
}

// Registered scenes stay, and nextListener keeps counting, so an id from before the reset can't
// remove a newer listener.
void Scenes::Reset() {
  State& s = S();
  s.active.clear();
  s.handle = 0;
  s.nextHandle = 1;
  s.pending.clear();
  s.listeners.clear();
  World::Get().SetBuildingScene(0);
}

}  // namespace engine
