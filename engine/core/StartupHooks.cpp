#include "engine/core/StartupHooks.h"

#include <vector>

namespace engine {
namespace {
// A function-local list, so hooks added by static initialisers of any file find it made.
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

int StartupHooks::Add(std::function<void()> hook) {
  if (hook) Hooks().push_back(std::move(hook));
  return static_cast<int>(Hooks().size());
}

void StartupHooks::Run() {
  // By index: a hook may register another, which then runs in this pass too.
  for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();
}

}  // namespace engine
