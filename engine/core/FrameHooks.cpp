#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {
struct Hook {
  int id;
  FrameHooks::Phase phase;
  std::function<void()> fn;
  std::shared_ptr<const void> keep;
  uint64_t removedAt = 0;  // removal stamp while a run is going on; 0 while the hook is in
};
struct State {
  // Boxed so that a hook being called never moves when another one is added.
  std::vector<std::unique_ptr<Hook>> hooks;
  // Hooks with nothing to call (they only keep something alive) live apart, so that runs do not
  // walk them; they are removed and dropped exactly as the others.
  std::vector<std::unique_ptr<Hook>> keepers;
  int nextId = 1;
  int running = 0;        // nested runs going on
  uint64_t removals = 0;  // stamps removals made during a run
  bool removedDuringRun = false;
};
State& S() {
  static State s;
  return s;
}

// During a run a removed hook stays in the list (a run that began before still calls it) until
// the outermost run ends.
void Drop(Hook& h) {
  State& s = S();
  if (h.removedAt != 0) return;
  h.removedAt = ++s.removals;
  s.removedDuringRun = true;
}
}  // namespace

int FrameHooks::Add(Phase phase, std::function<void()> hook, std::shared_ptr<const void> keep) {
  State& s = S();
  int id = s.nextId++;
  auto& list = hook ? s.hooks : s.keepers;
  list.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook), std::move(keep)}));
  return id;
}

void FrameHooks::Remove(int id) {
  State& s = S();
  for (auto* list : {&s.hooks, &s.keepers}) {
    if (s.running == 0) {
      std::erase_if(*list, [id](const std::unique_ptr<Hook>& h) { return h->id == id; });
      continue;
    }
    for (auto& h : *list) {
      if (h->id == id) Drop(*h);
    }
  }
}

void FrameHooks::Run(Phase phase) {
  State& s = S();
  const size_t count = s.hooks.size();
  const uint64_t begun = s.removals;  // hooks removed after this stamp still run now
  ++s.running;
  for (size_t i = 0; i < count; ++i) {
    Hook& h = *s.hooks[i];
    if (h.phase != phase || !h.fn || (h.removedAt != 0 && h.removedAt <= begun)) continue;
    h.fn();
  }
  if (--s.running == 0 && s.removedDuringRun) {
    s.removedDuringRun = false;
    for (auto* list : {&s.hooks, &s.keepers}) {
      std::erase_if(*list, [](const std::unique_ptr<Hook>& h) { return h->removedAt != 0; });
    }
  }
}

void FrameHooks::Reset() {
  State& s = S();
  for (auto* list : {&s.hooks, &s.keepers}) {
    if (s.running == 0) {
      list->clear();
      continue;
    }
    for (auto& h : *list) Drop(*h);
  }
}

}  // namespace engine
