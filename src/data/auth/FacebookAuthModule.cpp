/*
 * Starts the Facebook SDK and holds login calls back until it runs. The constructor begins the
 * start; LogIn and CheckLogin pass through DoWhenInitialised, which runs them at once or polls
 * from the server's timer. The result they report is read from the SDK's own login state, not from
 * the login answer.
 */
#include "data/auth/FacebookAuthModule.h"

#include <memory>

#include "data/NakamaLog.h"
#include "data/NakamaServer.h"
#include "data/NakamaTimer.h"

using engine::FacebookSdk;

FacebookAuthModule::FacebookAuthModule(NakamaServer* nakama) : _nakama(nakama) {
  FacebookSdk& sdk = FacebookSdk::Current();
  // An SDK that already runs is not started again; only the activation is reported.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The callback captures nothing of the module, so it does not depend on the module's lifetime.
  sdk.Init([] {
    FacebookSdk& started = FacebookSdk::Current();
    if (started.IsInitialized()) {
      started.ActivateApp();
    } else {
      NakamaLog::LogError("Failed to Initialize the Facebook SDK");
    }
  });
}

void FacebookAuthModule::DoWhenInitialised(std::function<void()> action) {
  if (FacebookSdk::Current().IsInitialized()) {
    action();
    return;
  }
  NakamaTimer* timer = _nakama ? _nakama->Timer() : nullptr;
  if (!timer) {
    NakamaLog::LogError("Facebook is not ready and there is no timer to wait with");
    return;
  }
  // The wait removes itself once it has run, so waits do not pile up on the timer.
  const void* target = this;
  // The counter gives each wait its own name, "DoWhenInitialised1", then "DoWhenInitialised2", so
  // cancelling one does not name another.
  std::string operation = "DoWhenInitialised" + std::to_string(++waits_);
  engine::Ref<NakamaTimer> timerRef = timer;
  timer->UpdateCallback(NakamaTimer::Callback{target, operation, [timerRef, target, operation, action] {
                                                if (!FacebookSdk::Current().IsInitialized()) return;
                                                // Target and operation identify the wait, so the
                                                // callback slot stays empty.
                                                if (timerRef) timerRef->CancelCallback({target, operation, {}});
                                                action();
                                              }});
}

void FacebookAuthModule::AuthCallback(const FacebookSdk::LoginResult& result) {
  if (FacebookSdk::Current().IsLoggedIn()) return;
  // An empty error text is logged as a cancelled login.
  NakamaLog::LogError(result.error.empty() ? std::string("Facebook login cancelled") : result.error);
}

void FacebookAuthModule::LogIn(std::function<void(bool)> onFinished) {
  DoWhenInitialised([this, onFinished] {
    FacebookSdk& sdk = FacebookSdk::Current();
    if (sdk.IsLoggedIn()) return onFinished(true);
    sdk.LogInWithReadPermissions(_facebookPermissionsList, [this, onFinished](const FacebookSdk::LoginResult& result) {
      AuthCallback(result);
      onFinished(FacebookSdk::Current().IsLoggedIn());
    });
  });
}

void FacebookAuthModule::CheckLogin(std::function<void(bool)> onResult) {
  DoWhenInitialised([onResult] { onResult(FacebookSdk::Current().IsLoggedIn()); });
}

void FacebookAuthModule::LogOut() { FacebookSdk::Current().LogOut(); }
