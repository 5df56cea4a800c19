// The window module's entry (see WindowModule.h): a WindowBackend behind the session interface.
#include "engine/window/SdlWindowSession.h"

#include <memory>

namespace engine {

bool SdlWindowSession::Open(const std::string& title, int width, int height, bool offscreen) {
  return backend_.Open(title, width, height, offscreen ? WindowBackend::Mode::Offscreen : WindowBackend::Mode::Visible);
}

void SdlWindowSession::Run(App& app, double maxSeconds) { backend_.Run(app, maxSeconds); }

bool SdlWindowSession::Screenshot(const std::string& path) { return backend_.Screenshot(path); }

}  // namespace engine

// The caller owns the returned session, because release gives up the unique_ptr; when Open fails,
// the session is destroyed here and the result is null. C linkage keeps the symbol's name
// unmangled and default visibility exports it even if the module hides its other symbols, so it
// can be looked up by name at run time.
extern "C" __attribute__((visibility("default"))) engine::WindowSession* orbilune_window_open(const char* title,
                                                                                               int width, int height,
                                                                                               bool offscreen) {
  auto session = std::make_unique<engine::SdlWindowSession>();
  if (!session->Open(title, width, height, offscreen)) return nullptr;
  return session.release();
}
