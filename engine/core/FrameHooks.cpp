#include "engine/core/FrameHooks.h"

#include <memory>
#include <vector>

namespace engine {
namespace {
struct Hook {
  int id;
  FrameHooks::Phase phase;
  std::function<void()> fn;
};
struct State {
  std::vector<std::unique_ptr<Hook>> hooks;
  int nextId = 1;
  int running = 0;  // Run calls in progress
  // Hooks removed while a Run is in progress: that pass still holds them.
  std::vector<std::unique_ptr<Hook>> removed;
};
State& S() {
  static State s;
  return s;
}

void Drop(State& s, std::vector<std::unique_ptr<Hook>>::iterator it) {
  if (s.running > 0) s.removed.push_back(std::move(*it));
  s.hooks.erase(it);
}
}  // namespace

int FrameHooks::Add(Phase phase, std::function<void()> hook) {
  int id = S().nextId++;
  S().hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook)}));
  return id;
}

void FrameHooks::Remove(int id) {
  State& s = S();
  for (auto it = s.hooks.begin(); it != s.hooks.end(); ++it) {
    if ((*it)->id == id) {
      Drop(s, it);
      return;
    }
  }
}

// A pass runs the hooks there were when it began: one added meanwhile waits for the next pass,
// one removed meanwhile still runs in this one.
void FrameHooks::Run(Phase phase) {
  State& s = S();
  constexpr size_t kInline = 16;
  Hook* inlineList[kInline];
  std::vector<Hook*> longList;
  Hook** list = inlineList;
  size_t count = 0;
  if (s.hooks.size() > kInline) {
    longList.resize(s.hooks.size());
    list = longList.data();
  }
  for (const auto& h : s.hooks) {
    if (h->phase == phase) list[count++] = h.get();
  }
  struct Pass {
    State& s;
    explicit Pass(State& state) : s(state) { ++s.running; }
    ~Pass() {
      if (--s.running == 0) s.removed.clear();
    }
  } pass(s);
  for (size_t i = 0; i < count; ++i) list[i]->fn();
}

void FrameHooks::Reset() {
  State& s = S();
  if (s.running > 0) {
    for (auto& h : s.hooks) s.removed.push_back(std::move(h));
  }
  s.hooks.clear();
}

}  // namespace engine
