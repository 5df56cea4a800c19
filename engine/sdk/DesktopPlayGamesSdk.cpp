/*
 * Logs a warning and reports Failed to the callback before Authenticate returns.
 */
#include "engine/sdk/DesktopPlayGamesSdk.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopPlayGamesSdk::Authenticate(SignInInteractivity, std::function<void(SignInStatus)> onDone) {
  Log::Warning(kNotAvailable);
  onDone(SignInStatus::Failed);
}

}  // namespace engine
