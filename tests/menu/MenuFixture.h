#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Button.h"
#include "engine/sdk/FakeLiveOpsSdk.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "menu/GameScenes.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuScene.h"
#include "shop/MenuShop.h"
#include "support/EngineTest.h"

// The first scene's services kept across loads (records, clock, ledger, analytics, live-ops,
// sound) with recording SDKs, and the game's menu and level scenes.
class MenuFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartServices();
  }
  // What the first scene leaves behind; again after a restart.
  void StartServices() {
    ABTestManager::ResetConfigs();
    ABTestManager::GlobalConfig.MiniGame = false;  // the level scene itself, whatever the level
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    liveOps = engine::LiveOpsSdk::Install(std::make_unique<engine::FakeLiveOpsSdk>());
    engine::GameObject* kept = engine::GameObject::Create("Services");
    engine::Objects::DontDestroyOnLoad(kept);
    data = kept->AddComponent<DataManager>();
    clock = kept->AddComponent<TimeManager>();
    economy = kept->AddComponent<EconomyManager>();
    tracking = kept->AddComponent<TrackingManager>();
    elevatix = kept->AddComponent<ElevatixManager>();
    audio = kept->AddComponent<FMODAudioManager>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    Nimbrel::Initialize();
    GameScenes::Register();
    MenuShop::Listen();  // the menu's shop page, panels and offers
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }

  void OpenMenu() {
    engine::Scenes::LoadAsync(GameScenes::kMenuScene);
    Step(2);
    ASSERT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
    sdk->ClearCalls();
  }
  // Lives stored by an earlier run (the first run fills them); below the maximum that run
  // left a refill period, here one just started.
  static void StoreLives(int lives) {
    LivesButton::SetLives(lives);
    engine::Prefs::SetInt(LivesButton::kFirstRunLives, 1);
    engine::Prefs::SetString(LivesButton::kSysString,
                             engine::PrefDate::ToText(engine::DeviceClock::Now() + engine::TimeSpan::FromMinutes(30)));
    engine::Prefs::Save();  // that run left them on disk
  }
  // Runs flow and keeps the data folder as a kill at each saved step of the grant journal would
  // leave it (what the preference store has not saved is not on disk).
  std::vector<std::unique_ptr<TempDir>> KillPoints(const std::function<void()>& flow) {
    std::vector<std::unique_ptr<TempDir>> disks;
    GrantJournal::onStepSaved = [&] { disks.push_back(CopyOfData()); };
    flow();
    GrantJournal::onStepSaved = nullptr;
    return disks;
  }
  std::unique_ptr<TempDir> CopyOfData() const {
    auto disk = std::make_unique<TempDir>();
    std::filesystem::remove_all(disk->path());
    std::filesystem::copy(dataDir().path(), disk->path(), std::filesystem::copy_options::recursive);
    return disk;
  }
  // A new run on the disk as it was kept, up to its menu (which finishes what a run left).
  void RestartFrom(const TempDir& disk) {
    RestartWith([&](const std::string& folder) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
    StartServices();
    OpenMenu();
  }
  bool InLevel() const { return engine::Scenes::ActiveName() == GameScenes::kLevelScene; }
  engine::Button* PlayButton() const {
    return engine::Objects::Find(MenuScene::kPlayButton)->GetComponent<engine::Button>();
  }
  Game::Scripts::Data::GameData& game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }
  // A player who has named themselves: the naming pop-up stands in front of no screen drawn
  // past the profile's unlock level.
  static void PlayerNamed() { DataManager::Get<Game::Scripts::Data::PlayerData>()->NameIntroductionPanelShown = true; }
  // The "tab_opened" reports since the menu opened, as their tab indices.
  std::vector<int> TabsOpened() const {
    std::vector<int> tabs;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == "tab_opened") tabs.push_back(call.args["properties"].value("tab_index", -1));
    }
    return tabs;
  }

  engine::FakePublisherSdk* sdk = nullptr;
  engine::FakeLiveOpsSdk* liveOps = nullptr;
  DataManager* data = nullptr;
  TimeManager* clock = nullptr;
  EconomyManager* economy = nullptr;
  TrackingManager* tracking = nullptr;
  ElevatixManager* elevatix = nullptr;
  FMODAudioManager* audio = nullptr;
};
