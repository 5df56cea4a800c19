#pragma once

#include <functional>

namespace engine {

class App;

// Drives a headless game on the virtual clock as fast as the machine allows. Web answers come
// back on worker threads in real time, so before each frame the runner waits up to one frame
// of real time for an answer in flight: the virtual clock never runs ahead of the network by
// more than a real run would, and a start-up that talks to a server ends the same way however
// fast the machine is.
class HeadlessRunner {
 public:
  static void Step(engine::App& app);
  // Frames until done() holds or maxSeconds of virtual time pass; whether done() held.
  static bool StepUntil(engine::App& app, const std::function<bool()>& done, double maxSeconds);
  // `seconds` of virtual time or until the game asks to quit, then the player's quit.
  static void Run(engine::App& app, double seconds);
};

}  // namespace engine
