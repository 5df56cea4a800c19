#pragma once

#include <functional>
#include <string>

#include "data/auth/NakamaAccountLink.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class INakamaAccountMergeHandler;
class NakamaAuthProvider;
class NakamaClientPopupController;
class NakamaServer;
namespace engine {
class Button;
class Text;
}  // namespace engine

// A sign-in button (the part that does not depend on the provider type): signs in and links
// when the provider is not linked, else offers to log out, with or without deleting the
// backend account. Its label reads "Connected" or "Sign in with " + the provider's name.
class AuthButtonCommon : public engine::Component {
 public:
  std::string _providerName;
  engine::Ref<engine::Text> _loginLabel;
  engine::Ref<engine::Button> _button;

  void OnButtonClick();
  void OnLogoutConfirmed();
  void OnLogoutDeleteConfirmed();
  void DeletedDone(bool success);
  void Refresh();
  NakamaAuthProvider* provider() const { return _authProvider; }

 protected:
  void Awake() override;
  void Start() override;

  virtual NakamaAuthProvider* FindProvider(NakamaServer& server) const = 0;
  virtual void LinkProvider(NakamaServer& server, INakamaAccountMergeHandler& mergeHandler,
                            NakamaAccountLink::LinkDone onDone) = 0;
  virtual void UnlinkProvider(NakamaServer& server, std::function<void(bool)> onDone) = 0;

  NakamaAuthProvider* _authProvider = nullptr;

 private:
  // Unlinks with the loading screen shown, refreshes the label, then reports.
  void Logout(std::function<void(bool)> then);
  static NakamaServer* Server();
  static NakamaClientPopupController* Popups();
  static void ShowLoading(bool state);
  static void ShowMessage(const std::string& title, const std::string& text);
};
