// Part of the program, not of the module it loads.
#include "engine/window/WindowModule.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

#ifndef ORBILUNE_WINDOW_MODULE
// A build may define another name or path; without a slash, dlopen searches the library paths.
#define ORBILUNE_WINDOW_MODULE "liborbilune_window.so"
#endif

namespace engine {

std::unique_ptr<WindowSession> WindowModule::Open(const std::string& title, int width, int height, bool offscreen) {
  // Runs once, on the first call; a failure is remembered too, so later calls return null without
  // trying or logging again. The module is never unloaded, since sessions run its code.
  static WindowModuleOpen open = [] {
    void* module = ::dlopen(ORBILUNE_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* error = ::dlerror();
      Log::Error(std::string("The window backend cannot be loaded: ") + (error ? error : ORBILUNE_WINDOW_MODULE));
      return WindowModuleOpen{nullptr};
    }
    auto entry = reinterpret_cast<WindowModuleOpen>(::dlsym(module, "orbilune_window_open"));
    if (!entry) Log::Error(std::string(ORBILUNE_WINDOW_MODULE) + " has no entry orbilune_window_open");
    return entry;
  }();
  if (!open) return nullptr;
  return std::unique_ptr<WindowSession>(open(title.c_str(), width, height, offscreen));
}

}  // namespace engine
