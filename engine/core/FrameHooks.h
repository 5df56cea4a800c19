#pragma once

#include <functional>

namespace engine {

// Engine systems that run once per frame beside the components (tweens, animators, the
// renderer). Hooks last until the App that was current when they were added goes away.
class FrameHooks {
 public:
  enum class Phase { AfterUpdate, Render };
  static int Add(Phase phase, std::function<void()> hook);
  static void Remove(int id);
  static void Run(Phase phase);
  static void Reset();
};

}  // namespace engine
