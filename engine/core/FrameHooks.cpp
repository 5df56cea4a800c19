#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/NeverDestroyed.h"
#include "engine/core/TakeOut.h"

namespace engine {
namespace {
struct Hook {
  int id;
  FrameHooks::Phase phase;
  std::function<void()> fn;
  std::shared_ptr<const void> keep;
  uint64_t removedAt = 0;  // removal stamp while a run is going on; 0 while the hook is in
};
using HookList = std::vector<std::unique_ptr<Hook>>;

struct State {
  // Boxed so that a hook being called never moves when another one is added.
  HookList hooks;
  // Hooks with nothing to call (they only keep something alive) live apart, so that runs do not
  // walk them; they are removed and dropped exactly as the others.
  HookList keepers;
  int nextId = 1;
  int running = 0;        // nested runs going on
  uint64_t removals = 0;  // stamps removals made during a run
  bool removedDuringRun = false;
  // How many of hooks are of each phase, counted again whenever hooks changes: a phase with none
  // (the render phase without a window) skips its run.
  size_t inPhase[2] = {};
};
constinit NeverDestroyed<State> state;
State& S() { return state.value; }

void CountPhases() {
  State& s = S();
  s.inPhase[0] = s.inPhase[1] = 0;
  for (const auto& h : s.hooks) ++s.inPhase[static_cast<size_t>(h->phase)];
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
  CountPhases();
  return id;
}

void FrameHooks::Remove(int id) {
  State& s = S();
  // What a hook holds may add or remove hooks when it is destroyed: gone frees the removed ones
  // once the lists are settled.
  HookList gone;
  for (auto* list : {&s.hooks, &s.keepers}) {
    if (s.running == 0) {
      TakeOut(*list, [id](const auto& h) { return h->id == id; }, gone);
      CountPhases();
      continue;
    }
    for (auto& h : *list) {
      if (h->id == id) Drop(*h);
    }
  }
}

void FrameHooks::Run(Phase phase) {
  State& s = S();
  if (s.inPhase[static_cast<size_t>(phase)] == 0) return;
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
    HookList gone;
    for (auto* list : {&s.hooks, &s.keepers}) {
      TakeOut(*list, [](const auto& h) { return h->removedAt != 0; }, gone);
    }
    CountPhases();
  }
}

void FrameHooks::Reset() {
  State& s = S();
  HookList gone;
  for (auto* list : {&s.hooks, &s.keepers}) {
    if (s.running == 0) {
      TakeOut(*list, [](const auto&) { return true; }, gone);
      CountPhases();
      continue;
    }
    for (auto& h : *list) Drop(*h);
  }
}

}  // namespace engine
