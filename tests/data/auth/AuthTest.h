#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaManager.h"
#include "data/auth/AccountServices.h"
#include "data/auth/AppleLogin.h"
#include "data/auth/ConfirmationPopup.h"
#include "data/auth/GoogleLogin.h"
#include "data/auth/NakamaClientPopupController.h"
#include "data/auth/SingleButtonPopup.h"
#include "data/auth/SocialLoginPanel.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Text.h"
#include "engine/sdk/AppleSignInSdk.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/FakeAppleSignInSdk.h"
#include "engine/sdk/FakeFacebookSdk.h"
#include "engine/sdk/FakePlayGamesSdk.h"
#include "engine/sdk/PlayGamesSdk.h"
#include "engine/util/Jwt.h"
#include "support/BackendTest.h"

// An Apple identity token of that user, valid until exp (Unix seconds).
inline std::string AppleToken(const std::string& sub, int64_t exp) {
  return engine::Jwt::Make({{"iss", "https://appleid.apple.com"}, {"aud", "game"}, {"exp", exp}, {"sub", sub}});
}

// The three sign-in services that tests script.
struct FakeServices {
  engine::FakeAppleSignInSdk* apple = nullptr;
  engine::FakePlayGamesSdk* google = nullptr;
  engine::FakeFacebookSdk* facebook = nullptr;
};

// The loopback backend with scriptable sign-in services installed before the session starts.
class AuthTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    InstallServices();
    noInternetShown = 0;
    AccountServices::ShowNoInternet = [this] { ++noInternetShown; };
  }
  void TearDown() override {
    AccountServices::ShowNoInternet = [] {};
    BackendTest::TearDown();
  }
  // Lets requests answer and the sign-in services' per-frame answers arrive (a few frames).
  void Pump() {
    for (int i = 0; i < 8; ++i) Settle();
  }
  // A new run starts with the desktop services; tests that restart put the fakes back.
  void InstallServices() {
    apple = engine::AppleSignInSdk::Install(std::make_unique<engine::FakeAppleSignInSdk>());
    google = engine::PlayGamesSdk::Install(std::make_unique<engine::FakePlayGamesSdk>());
    facebook = engine::FacebookSdk::Install(std::make_unique<engine::FakeFacebookSdk>());
  }

  // The session and the records, with this device's account at `level` and `coins` both
  // locally and in the cloud.
  void StartWithProgress(int level, int coins) {
    StartAll();
    StepSeconds(16);  // past the start-up reads' gate
    DataManager::Get<Game::Scripts::Data::GameData>()->Level = level;
    DataManager::Get<Game::Scripts::Data::GameData>()->Save();
    DataManager::Get<Game::Scripts::Data::EconomyData>()->Coins = coins;
    DataManager::Get<Game::Scripts::Data::EconomyData>()->Save();
    Pump();
  }
  // Another player's account owning the identity, with cloud records of that progress (no
  // economy record when coins < 0).
  std::string OtherAccount(const std::string& provider, const std::string& token, int level, int coins) {
    std::string user = server().CreateAccount(provider, token);
    server().PutObject(user, "GameData", nlohmann::json{{"Level", level}}.dump());
    if (coins >= 0) server().PutObject(user, "EconomyData", nlohmann::json{{"Coins", coins}}.dump());
    return user;
  }

  NakamaClientPopupController& popups() { return *NakamaManager::Instance()->PopupsController; }
  // The settings screen's sign-in panel on a canvas of its own, started and refreshed.
  GoogleLogin& GoogleButton() {
    if (!panel_) {
      engine::GameObject* canvas = engine::GameObject::Create("SettingsCanvas");
      canvas->AddComponent<engine::Canvas>();
      panel_ = SocialLoginPanel::Create(canvas);
      StepSeconds(0.2);
    }
    return *panel_->_googleButton;
  }
  SocialLoginPanel& panel() {
    GoogleButton();
    return *panel_;
  }
  std::string Label() { return GoogleButton()._loginLabel->text(); }
  void Click() {
    GoogleButton()._button->Click();
    Pump();
  }
  bool Shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }
  bool LoadingShown() { return Shown(popups()._loadingScreen.Get()); }
  bool MergeShown() { return Shown(popups()._mergePopup.Get()); }
  bool RestartShown() { return Shown(popups()._restartGamePopup.Get()); }
  bool MessageShown() { return popups()._singleButtonPopup->IsShown(); }
  std::vector<std::string> Message() {
    SingleButtonPopup& p = *popups()._singleButtonPopup;
    return {p._title->text(), p._text->text()};
  }
  std::vector<std::string> MergeFigures() {
    NakamaClientPopupController& c = popups();
    return {c.currentLevelText->text(), c.currentCoinText->text(), c.otherLevelText->text(), c.otherCoinText->text()};
  }
  // Presses a button of the merge dialog by name ("KeepCurrentButton", "KeepOtherButton").
  void Press(const std::string& path) {
    engine::Transform* t = popups()._mergePopup->transform().Find("Panel/" + path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->Click();
    Pump();
  }
  // No log line carries the secret.
  void ExpectNeverLogged(const std::string& secret) {
    ASSERT_FALSE(secret.empty());
    for (const engine::LogEntry& e : engine::Log::Entries()) {
      EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
    }
  }

  engine::FakeAppleSignInSdk* apple = nullptr;
  engine::FakePlayGamesSdk* google = nullptr;
  engine::FakeFacebookSdk* facebook = nullptr;
  FakeServices fakes() const { return {apple, google, facebook}; }
  int noInternetShown = 0;

 private:
  engine::Ref<SocialLoginPanel> panel_;
};
