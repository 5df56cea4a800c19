#pragma once

#include <functional>

namespace engine {

// Set-up that runs once at the earliest stage of each run, before the first scene loads:
// every App runs the hooks in its constructor, after the engine services have been reset, so a
// test's fresh App starts from the same state as the program. Register from a static
// initialiser (the hook is kept for the whole process).
class StartupHooks {
 public:
  // Returns the number of hooks registered so far; a registration made while an App runs
  // takes effect from the next App on.
  static int Add(std::function<void()> hook);
  // Runs every hook in order of registration (the App does this).
  static void Run();
};

}  // namespace engine
