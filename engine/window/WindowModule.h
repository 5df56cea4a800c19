#pragma once

#include <memory>
#include <string>

namespace engine {

class App;

// A window, or an off-screen picture, shown by the window backend (WindowBackend).
class WindowSession {
 public:
  virtual ~WindowSession() = default;
  // As WindowBackend::Run and WindowBackend::Screenshot.
  virtual void Run(App& app, double maxSeconds) = 0;
  virtual bool Screenshot(const std::string& path) = 0;
};

// The program's way to the window backend. The backend and SDL live in a module,
// "liborbilune_window.so" (the engine/window sources), that the program loads only when it opens
// a window or draws a screenshot: linked in, SDL and the sixty libraries behind it cost every
// headless start about 9 ms. The module takes the engine from the program, which exports it.
class WindowModule {
 public:
  // Opens a visible window, or an off-screen picture; nullptr (logged) when the module cannot be
  // loaded or SDL cannot give what is asked.
  static std::unique_ptr<WindowSession> Open(const std::string& title, int width, int height, bool offscreen);
};

}  // namespace engine

extern "C" {
// The module's entry: a session it owns until the caller deletes it, or nullptr.
using WindowModuleOpen = engine::WindowSession* (*)(const char* title, int width, int height, bool offscreen);
}
