/*
 * Fails a login before the call returns, with cancelled false and the reason as error text.
 */
#include "engine/sdk/DesktopFacebookSdk.h"

namespace engine {

void DesktopFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>&,
                                                  std::function<void(const LoginResult&)> onResult) {
  onResult(LoginResult{false, kNotAvailable});
}

}  // namespace engine
