#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/sdk/FakeLiveOpsSdk.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/util/Base64.h"
#include "engine/present/ui/Image.h"
#include "engine/core/HeadlessRunner.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "shop/MenuShop.h"
#include "support/BackendTest.h"

// A recording SDK that also lets a test look at the game at the moment of a call.
class ProbePublisherSdk : public engine::FakePublisherSdk {
 public:
  std::function<void(const std::string& method, const std::string& detail)> onCall;

  void Initialize(InitCallback onFinished) override {
    Note("Initialize");
    FakePublisherSdk::Initialize(std::move(onFinished));
  }
  std::optional<std::string> RemoteConfig(const std::string& className) override {
    Note("RemoteConfig", className);
    return FakePublisherSdk::RemoteConfig(className);
  }
  void TrackItemTransaction(const engine::SdkJson& record) override {
    Note("TrackItemTransaction");
    FakePublisherSdk::TrackItemTransaction(record);
  }
  void SetInterstitialPacing(const engine::InterstitialPacing& pacing) override {
    Note("SetInterstitialPacing");
    FakePublisherSdk::SetInterstitialPacing(pacing);
  }

 private:
  void Note(const std::string& method, const std::string& detail = "") {
    if (onCall) onCall(method, detail);
  }
};

class ProbeLiveOpsSdk : public engine::FakeLiveOpsSdk {
 public:
  std::function<void()> onLogin;
  void TrackLogin() override {
    if (onLogin) onLogin();
    FakeLiveOpsSdk::TrackLogin();
  }
};

// The app from its first scene, on the loopback backend (online) or with the network off, with
// recording SDKs and the virtual clock; restarts keep the data folder.
class StartupFixture : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    ABTestManager::ResetConfigs();
    InstallSdks();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    BackendTest::TearDown();
  }

  void InstallSdks() {
    sdk = engine::PublisherSdk::Install(std::make_unique<ProbePublisherSdk>());
    sdk->remoteConfigs = remoteConfigs;
    liveOps = engine::LiveOpsSdk::Install(std::make_unique<ProbeLiveOpsSdk>());
  }
  void SetOnline(bool online) {
    engine::Network::SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : engine::NetworkReachability::NotReachable);
  }
  // Opens the first scene, as the program does.
  void Boot() {
    GameScenes::Register();
    MenuShop::Listen();  // the first scene starts the shop's service
    engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  }
  bool InMenu() const { return engine::Scenes::ActiveName() == GameScenes::kMenuScene; }
  // The menu is open and no fader covers it any more.
  static bool MenuShown() {
    if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
    for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
      if (fader->image && fader->image->enabled()) return false;
    }
    return true;
  }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    return engine::HeadlessRunner::StepUntil(app(), done, maxSeconds);
  }
  // Boots and runs until the menu is shown.
  bool StartToMenu(double maxSeconds = 20) {
    Boot();
    return RunUntil(MenuShown, maxSeconds);
  }
  // The game quits and starts again on the same data folder, the same network state and the
  // same remote configuration.
  void RestartApp() {
    bool online = engine::Network::IsReachable();
    RestartGame();
    ABTestManager::ResetConfigs();
    InstallSdks();
    SetOnline(online);
  }

  Game::Scripts::Data::EconomyData& wallet() { return *DataManager::Get<Game::Scripts::Data::EconomyData>(); }
  Game::Scripts::Data::GameData& game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  Game::Scripts::Data::RRenData& rooms() { return *DataManager::Get<Game::Scripts::Data::RRenData>(); }
  // A record as its local file holds it now.
  nlohmann::json SavedRecord(const char* type) {
    auto text = engine::DataFolder::ReadAllText(DataManager::Instance()->Storage().GetFilePath(type));
    if (!text) return nullptr;
    auto json = engine::Base64::Decode(*text);
    return json ? nlohmann::json::parse(*json, nullptr, false) : nullptr;
  }
  int SeedingCredits() const {
    int n = 0;
    for (const auto& c : sdk->CallsTo("TrackItemTransaction")) n += c.args["placement"] == 17 ? 1 : 0;
    return n;
  }

  std::map<std::string, std::string> remoteConfigs;  // installed with every SDK
  ProbePublisherSdk* sdk = nullptr;
  ProbeLiveOpsSdk* liveOps = nullptr;
};
