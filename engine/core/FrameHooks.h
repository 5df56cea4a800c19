#pragma once

#include <functional>
#include <memory>

namespace engine {

// Engine systems that run once per frame beside the components (tweens, animators, the
// renderer). Hooks last until the App that was current when they were added goes away.
class FrameHooks {
 public:
  enum class Phase { AfterUpdate, Render };
  // keep lives as long as the hook (a service watches it to learn that a new run began); a
  // hook with nothing to call only keeps it.
  static int Add(Phase phase, std::function<void()> hook, std::shared_ptr<const void> keep = {});
  static void Remove(int id);
  // Runs the hooks of the phase that were there when it began: one added meanwhile waits for the
  // next run, one removed meanwhile still runs this time.
  static void Run(Phase phase);
  static void Reset();
};

}  // namespace engine
