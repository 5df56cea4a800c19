#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/time/DeviceClock.h"
#include "engine/core/Scenes.h"
#include "engine/sdk/FakeLiveOpsSdk.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "menu/GameScenes.h"
#include "menu/GrantJournal.h"
#include "shop/InLevelShop.h"
#include "shop/MenuShop.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"
#include "support/EngineTest.h"

// A store that also lets the test look at the game when the game tells it a purchase is done:
// the moment just before, the purchase is credited and saved but the store still holds it.
class ProbeStore : public engine::FakePublisherSdk {
 public:
  std::function<void(const std::string& transactionId)> beforeFinish;
  void FinishTransaction(const std::string& transactionId) override {
    if (beforeFinish) beforeFinish(transactionId);
    FakePublisherSdk::FinishTransaction(transactionId);
  }
};

// The first scene's kept services with the shop manager and a scriptable store; a restart
// keeps the data folder and what the store had not been told was credited.
class ShopFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Boot();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }

  void Boot(std::vector<engine::FakePublisherSdk::Transaction> unfinished = {}) {
    ABTestManager::ResetConfigs();
    ABTestManager::GlobalConfig.MiniGame = false;
    auto store = std::make_unique<ProbeStore>();
    for (const char* name : {"coin200", "coin500", "coin2000", "coin4000", "coin8000", "beginnerspackage", "yummy",
                             "sweet", "tasty", "master", "mega", "super", "legendary", "deluxe", "divine", "giant",
                             "champion", "piggybank", "piggybank2", "piggybank3", "skipit_1", "skipit_2",
                             "wheelofluckgoldspin", "deradovuvizire", "supersalebigoffer", "somethingelse"}) {
      store->prices[ShopProductTable::Id(name)] = "$4.99";
    }
    store->unfinished = std::move(unfinished);
    sdk = engine::PublisherSdk::Install(std::move(store));
    engine::LiveOpsSdk::Install(std::make_unique<engine::FakeLiveOpsSdk>());
    engine::GameObject* kept = engine::GameObject::Create("Services");
    engine::Objects::DontDestroyOnLoad(kept);
    data = kept->AddComponent<DataManager>();
    kept->AddComponent<TimeManager>();
    economy = kept->AddComponent<EconomyManager>();
    kept->AddComponent<TrackingManager>();
    kept->AddComponent<ElevatixManager>();
    kept->AddComponent<FMODAudioManager>();
    shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    Nimbrel::Initialize();
    GameScenes::Register();
    InLevelShop::Listen();
    MenuShop::Listen();
    Step(2);  // the shop takes up what arrived before the records
  }
  // The game is killed: the data folder is what it was at `snapshot`, the store keeps what it
  // had not been told; then the game starts again.
  void KillAndRestart(const std::filesystem::path& snapshot, std::vector<engine::FakePublisherSdk::Transaction> store) {
    const engine::DateTime now = engine::DeviceClock::UtcNow();
    RestartWith([&](const std::string&) {
      std::filesystem::remove_all(dataDir().path());
      std::filesystem::copy(snapshot, dataDir().path(), std::filesystem::copy_options::recursive);
    });
    engine::DeviceClock::SetVirtual(now);  // the device's clock goes on across a restart
    Boot(std::move(store));
  }
  // A restart on a device whose clock goes on: timed items granted before it still run.
  void Restart() {
    const engine::DateTime now = engine::DeviceClock::UtcNow();
    EngineTest::Restart();
    engine::DeviceClock::SetVirtual(now);
  }
  // A copy of the data folder as a crash now would leave it.
  std::filesystem::path Snapshot(const std::string& name) {
    std::filesystem::path to = std::filesystem::temp_directory_path() /
                               ("orbilune-shop-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(to);
    std::filesystem::copy(dataDir().path(), to, std::filesystem::copy_options::recursive);
    snapshots_.push_back(to);
    return to;
  }
  // The data folder and the store as a kill right after each saved step of a grant (the
  // journal's, a purchase's ledger write, a payout's) would leave them.
  struct KillPoint {
    std::filesystem::path disk;
    std::vector<engine::FakePublisherSdk::Transaction> store;
  };
  std::vector<KillPoint> KillPoints(const std::function<void()>& flow) {
    std::vector<KillPoint> points;
    GrantJournal::onStepSaved = [&] {
      points.push_back({Snapshot("kill-" + std::to_string(snapshots_.size())), sdk->unfinished});
    };
    flow();
    GrantJournal::onStepSaved = nullptr;
    return points;
  }
  ~ShopFixture() override {
    for (const auto& s : snapshots_) std::filesystem::remove_all(s);
  }

  void OpenScene(const char* name) {
    engine::Scenes::LoadAsync(name);
    Step(3);
    ASSERT_EQ(engine::Scenes::ActiveName(), name);
  }
  void Buy(const std::string& shortName, ShopManager::PurchaseCallback done = {}) {
    shop->Purchase(ShopProductTable::Id(shortName), std::move(done));
    Step();
  }
  Game::Scripts::Data::EconomyData& ledger() { return *DataManager::Get<Game::Scripts::Data::EconomyData>(); }
  Game::Scripts::Data::GameData& game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  int Count() const { return engine::Prefs::GetInt(ShopManager::kPlayerPassDefult, 0); }
  int Tier() const { return engine::Prefs::GetInt(ShopManager::kPlayerBuyingTier, 0); }
  void SetBuyingState(int count, int tier, int level = 0) {
    engine::Prefs::SetInt(ShopManager::kPlayerPassDefult, count);
    engine::Prefs::SetInt(ShopManager::kPlayerBuyingTier, tier);
    engine::Prefs::SetInt(ShopManager::kPlayerBuyingLevel, level);
  }

  ProbeStore* sdk = nullptr;
  DataManager* data = nullptr;
  EconomyManager* economy = nullptr;
  ShopManager* shop = nullptr;

 private:
  std::vector<std::filesystem::path> snapshots_;
};
