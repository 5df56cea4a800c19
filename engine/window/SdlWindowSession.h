#pragma once

#include <string>

#include "engine/window/WindowBackend.h"
#include "engine/window/WindowModule.h"

namespace engine {

// What the window module hands the program: the SDL backend behind WindowSession.
class SdlWindowSession : public WindowSession {
 public:
  bool Open(const std::string& title, int width, int height, bool offscreen);
  void Run(App& app, double maxSeconds) override;
  bool Screenshot(const std::string& path) override;

 private:
  WindowBackend backend_;
};

}  // namespace engine
