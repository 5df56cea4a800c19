/*
 * Runs a sign-in button from the click to the result message. A click starts a link or, for a
 * linked provider, opens a confirmation that leads to a plain logout or to a logout followed by
 * deletion of the account. Start looks up the provider, and the label is redrawn from its linked
 * state after a link or unlink has been answered. Answers can arrive after the button is gone, so
 * their callbacks test a Ref before using it, while the loading screen and messages go through
 * static helpers that need no button.
 */
#include "data/auth/AuthButtonCommon.h"

#include "data/DataManager.h"
#include "data/NakamaAuthProvider.h"
#include "data/NakamaLog.h"
#include "data/NakamaManager.h"
#include "data/auth/AccountServices.h"
#include "data/auth/NakamaAccountLink.h"
#include "data/auth/NakamaClientPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Network.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"

// Null when there is no manager or it holds no server; callers test for both at once.
NakamaServer* AuthButtonCommon::Server() {
  NakamaManager* manager = NakamaManager::Instance();
  return manager ? manager->server.get() : nullptr;
}

NakamaClientPopupController* AuthButtonCommon::Popups() {
  NakamaManager* manager = NakamaManager::Instance();
  return manager ? manager->PopupsController.Get() : nullptr;
}

// Without a pop-up controller the call is dropped, and the flow goes on without its screens.
void AuthButtonCommon::ShowLoading(bool state) {
  if (NakamaClientPopupController* popups = Popups()) popups->ShowLoading(state);
}

void AuthButtonCommon::ShowMessage(const std::string& title, const std::string& text) {
  if (NakamaClientPopupController* popups = Popups()) popups->ShowSingleButtonPopup(title, text);
}

void AuthButtonCommon::Awake() {
  _button = gameObject()->GetComponent<engine::Button>();
  engine::Ref<AuthButtonCommon> self = this;
  if (_button) _button->onClick.AddListener([self] {
    if (self) self->OnButtonClick();
  });
}

void AuthButtonCommon::Start() {
  if (NakamaServer* server = Server()) _authProvider = FindProvider(*server);
  engine::Scheduler::After(0.1, [this] { Refresh(); }, this);
}

void AuthButtonCommon::Refresh() {
  if (!_loginLabel) return;
  // A provider that was not found counts as not linked: with _providerName "Apple" the label then
  // reads "Sign in with Apple".
  bool linked = _authProvider && _authProvider->IsLinked();
  _loginLabel->SetText(linked ? std::string("Connected") : "Sign in with " + _providerName);
}

void AuthButtonCommon::OnButtonClick() {
  // Tested first, so an offline click starts neither a link nor a logout.
  if (!engine::Network::IsReachable()) {
    AccountServices::ShowNoInternet();
    return;
  }
  NakamaManager* manager = NakamaManager::Instance();
  if (!manager) {
    NakamaLog::LogError("No backend session to sign in with " + _providerName);
    return;
  }
  engine::Ref<AuthButtonCommon> self = this;
  if (_authProvider && _authProvider->IsLinked()) {
    if (NakamaClientPopupController* popups = Popups()) {
      popups->ShowConfirmationPopup(
          "Confirm?", "Do you want to logout from " + _providerName + "?",
          [self](bool ok) {
            if (self && ok) self->OnLogoutConfirmed();
          },
          true,
          [self] {
            if (self) self->OnLogoutDeleteConfirmed();
          });
    }
    return;
  }
  ShowLoading(true);
  // Copied, so the answer can still name the provider when the button no longer exists.
  std::string name = _providerName;
  using Outcome = NakamaAccountLink::LinkOutcome;
  LinkProvider(*manager->server, *manager, [self, name](Outcome outcome) {
    ShowLoading(false);
    if (outcome == Outcome::Linked) {
      engine::Prefs::SetInt("LinkProvider", 1);
      ShowMessage("Success!", "You have logged in to " + name);
    } else if (outcome == Outcome::MergeUnavailable) {
      ShowMessage("Failure!", "This " + name + " account belongs to another game account, and accounts cannot be "
                              "merged on this server. Nothing was changed.");
    } else {
      ShowMessage("Failure!", "Failed to login " + name);
    }
    if (self) self->Refresh();
  });
}

// The receiver runs last, after the loading screen is down and the label is redrawn, so it can
// show a message or raise the loading screen again.
void AuthButtonCommon::Logout(std::function<void(bool)> then) {
  NakamaServer* server = Server();
  if (!server) {
    // Said as a failed logout, not left without an answer.
    NakamaLog::LogWarning("logout without a backend session");
    then(false);
    return;
  }
  ShowLoading(true);
  engine::Ref<AuthButtonCommon> self = this;
  UnlinkProvider(*server, [self, then](bool ok) {
    ShowLoading(false);
    if (self) self->Refresh();
    then(ok);
  });
}

void AuthButtonCommon::OnLogoutConfirmed() {
  std::string name = _providerName;
  Logout([name](bool ok) {
    if (ok) {
      ShowMessage("Success!", "You have Logout to " + name);
    } else {
      ShowMessage("Failure!", "Failed to Logout " + name);
    }
  });
}

void AuthButtonCommon::OnLogoutDeleteConfirmed() {
  engine::Ref<AuthButtonCommon> self = this;
  std::string name = _providerName;
  Logout([self, name](bool ok) {
    // A failed unlink stops here: the account is deleted only after the provider has been
    // unlinked.
    if (!ok) {
      ShowMessage("Failure!", "Failed to Logout " + name);
      return;
    }
    // Looked up again, since the session may have ended while the unlink was under way.
    NakamaServer* session = Server();
    if (!session) return;
    ShowLoading(true);
    NakamaAccountLink::DeleteAccount(*session, [self](bool deleted) {
      // The cloud versions belonged to the deleted account; the next account starts afresh.
      if (deleted) {
        if (DataManager* data = DataManager::Instance()) data->Storage().ForgetCloudVersions();
      }
      // The loading screen has to come down on both paths; DeletedDone does it when the button
      // still exists and adds the message.
      if (self) {
        self->DeletedDone(deleted);
      } else {
        ShowLoading(false);
      }
    });
  });
}

void AuthButtonCommon::DeletedDone(bool success) {
  ShowLoading(false);
  if (success) {
    ShowMessage("Success!", "You have Deleted your Account");
  } else {
    ShowMessage("Failure!", "Failed to Delete");
  }
}
