/*
 * Answers start-up and login from scripted fields, inside the call itself. Init parks its callback
 * and FinishInit releases it, so held and immediate start-ups end the same way.
 */
#include "engine/sdk/FakeFacebookSdk.h"

#include <algorithm>

namespace engine {

int FakeFacebookSdk::CountOf(std::string_view method) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
}

void FakeFacebookSdk::Init(std::function<void()> onInitComplete) {
  calls_.push_back("Init");
  pendingInit_ = std::move(onInitComplete);
  if (!holdInit) FinishInit();
}

void FakeFacebookSdk::FinishInit() {
  if (!pendingInit_) return;
  initialized = initSucceeds;
  // Empties the member before the callback runs, so a second FinishInit does nothing and an Init
  // made from inside the callback keeps its own pending one.
  std::function<void()> done = std::move(pendingInit_);
  pendingInit_ = nullptr;
  done();
}

void FakeFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                               std::function<void(const LoginResult&)> onResult) {
  calls_.push_back("LogInWithReadPermissions");
  lastPermissions_ = permissions;
  switch (loginOutcome) {
    case LoginOutcome::Success:
      loggedIn = true;
      onResult(LoginResult{});
      return;
    case LoginOutcome::Cancel:
      // Neither a cancel nor an error touches loggedIn, so an earlier login survives.
      onResult(LoginResult{true, {}});
      return;
    case LoginOutcome::Error:
      onResult(LoginResult{false, loginError});
      return;
  }
}

void FakeFacebookSdk::LogOut() {
  calls_.push_back("LogOut");
  loggedIn = false;
}

}  // namespace engine
