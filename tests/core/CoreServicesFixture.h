/*
 * Brings up the data, economy, tracking and live-operations services on one object, with fake SDKs
 * that record what is sent to them. The order matters: the fakes are installed before the services
 * exist, the services get a frame to start, and the records must be loaded before the adapter is
 * initialized. Tests then change the records through the accessors and check the recorded calls or
 * the saved file.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/FakeLiveOpsSdk.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "events/pass/QuestsUtils.h"
#include "engine/storage/DataFolder.h"
#include "engine/util/Base64.h"
#include "support/EngineTest.h"

// The first scene's core services on the virtual clock: records loaded from the local files,
// the ledger, the analytics reporter and the live-operations adapter, with recording SDKs.
class CoreServicesFixture : public EngineTest {
 protected:
  using Call = engine::FakePublisherSdk::Call;

  void SetUp() override {
    EngineTest::SetUp();
    // Reset here and again in TearDown, because this state is static and would carry over from one
    // test to the next.
    ABTestManager::ResetConfigs();
    QuestsUtils::ListenToReports();
    // Ownership passes to the SDK layer; the fixture keeps only a plain pointer for reading the
    // recorded calls.
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    liveOps = engine::LiveOpsSdk::Install(std::make_unique<engine::FakeLiveOpsSdk>());
    engine::GameObject* services = engine::GameObject::Create("Services");
    data = services->AddComponent<DataManager>();
    economy = services->AddComponent<EconomyManager>();
    tracking = services->AddComponent<TrackingManager>();
    elevatix = services->AddComponent<ElevatixManager>();
    Step();
    data->Init();
    // Loading takes several frames, so the clock is stepped for up to 5 seconds; a timeout is a
    // fatal failure and ends this method here.
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    Nimbrel::Initialize();
    // Calls made during startup are dropped, so tests count only what they cause themselves.
    sdk->ClearCalls();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }

  Game::Scripts::Data::EconomyData& wallet() { return *DataManager::Get<Game::Scripts::Data::EconomyData>(); }
  Game::Scripts::Data::GameData& game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  Game::Scripts::Data::RRenData& rooms() { return *DataManager::Get<Game::Scripts::Data::RRenData>(); }

  // The EconomyData record as its local file holds it now.
  nlohmann::json SavedEconomy() {
    // A missing file or text that does not decode gives a null value. Decoded text that is not
    // JSON gives a discarded value instead, since parse is told not to throw.
    auto text = engine::DataFolder::ReadAllText(data->Storage().GetFilePath("EconomyData"));
    if (!text) return nullptr;
    auto json = engine::Base64::Decode(*text);
    return json ? nlohmann::json::parse(*json, nullptr, false) : nullptr;
  }

  std::vector<Call> Transactions() const { return sdk->CallsTo("TrackItemTransaction"); }
  // Custom events sent under that name.
  std::vector<Call> Events(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : sdk->CallsTo("TrackCustomEvent")) {
      if (c.args["name"] == name) out.push_back(c);
    }
    return out;
  }

  engine::FakePublisherSdk* sdk = nullptr;
  engine::FakeLiveOpsSdk* liveOps = nullptr;
  DataManager* data = nullptr;
  EconomyManager* economy = nullptr;
  TrackingManager* tracking = nullptr;
  ElevatixManager* elevatix = nullptr;
};
