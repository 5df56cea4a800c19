#include "engine/core/FrameHooks.h"

#include <vector>

namespace engine {
namespace {
struct Hook {
  int id;
  FrameHooks::Phase phase;
  std::function<void()> fn;
};
struct State {
  std::vector<Hook> hooks;
  int nextId = 1;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int FrameHooks::Add(Phase phase, std::function<void()> hook) {
  int id = S().nextId++;
  S().hooks.push_back({id, phase, std::move(hook)});
  return id;
}

void FrameHooks::Remove(int id) {
  std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
}

void FrameHooks::Run(Phase phase) {
  std::vector<Hook> hooks = S().hooks;  // a hook may add or remove hooks
  for (Hook& h : hooks) {
    if (h.phase == phase) h.fn();
  }
}

void FrameHooks::Reset() { S().hooks.clear(); }

}  // namespace engine
