#pragma once

#include <string_view>
#include <vector>

#include "menu/MenuEvents.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/collection/SpaceMissionManager.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "menu/NotificationsManager.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "shop/PiggyBankManager.h"

// The real menu of a player on level 96 (past every collection event's start), with the device clock on a chosen local
// date and notifications switched on. Weekend of 9 to 12 January 2026: the race runs from Friday the 9th 12:00 to
// Monday the 12th 12:00.
class EventMenuFixture : public MenuFixture {
 protected:
  using Phase = SpaceMissionPhase;
  static engine::DateTime Local(int day, int hour, int minute = 0, int second = 0) {
    return engine::DateTime(2026, 1, day, hour, minute, second, 0, engine::DateTimeKind::Local);
  }
  static inline const engine::DateTime kSaturday{2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local};
  static inline const engine::DateTime kWednesday{2026, 1, 7, 12, 0, 0, 0, engine::DateTimeKind::Local};

  void SetUp() override {
    MenuFixture::SetUp();
    Prepare(kSaturday);
  }
  // What each run needs before its menu: the clock, the level, the notices, no other pop-ups.
  void Prepare(engine::DateTime now) {
    MenuEventsTable::Install();
    // Only the events under test run, so that no other pop-up stands in their way.
    static std::vector<MenuEvents::Row> collectionRows;
    collectionRows.clear();
    for (const MenuEvents::Row& row : MenuEvents::Table()) {
      const std::string_view name = row.name;
      if (std::find(rowNames.begin(), rowNames.end(), name) != rowNames.end()) collectionRows.push_back(row);
    }
    MenuEvents::SetTable(collectionRows);
    ABTestManager::SpaceMissionConfig.SpaceMission = race;
    ABTestManager::RurorOrozudConfig.RurorOrozud = ABTestManager::VovoriVizaConfig.VovoriViza = ladders;
    ABTestManager::VuzaZidConfig.VuzaZid = vuzaZid;
    ABTestManager::CollectorsPassConfig.CollectorsPass = pass;
    engine::DeviceClock::SetLocalNow(now);
    game().Level = level;
    game().Save();
    StoreLives(5);
    engine::Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 1000);
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);
    engine::Prefs::SetInt(NotificationsManager::kNotificationsEnabled, 1);
    engine::GameObject* kept = engine::GameObject::Create("Notifications");
    engine::Objects::DontDestroyOnLoad(kept);
    notices = kept->AddComponent<NotificationsManager>();
    notices->GameNotificationsManager = kept->AddComponent<GameNotificationsManager>();
    Step();
    notices->Initialize();
    Step(2);
  }
  // The menu, past its 0.1 s start.
  // The menu scene loaded again, keeping the analytics calls.
  void LoadMenu() {
    engine::Scenes::LoadAsync(GameScenes::kMenuScene);
    Step(2);
  }
  void Visit() {
    LoadMenu();
    StepSeconds(0.2);
  }
  // Within a second of it (the virtual clock runs on as frames pass).
  static void ExpectAbout(engine::DateTime actual, engine::DateTime expected) {
    EXPECT_LT(std::abs((actual - expected).TotalSeconds()), 1.5)
        << engine::PrefDate::ToText(actual) << " vs " << engine::PrefDate::ToText(expected);
  }
  // A new run on the disk as kept (or as now), at `now`, up to its menu.
  void RestartOn(const TempDir* disk, engine::DateTime now) {
    RestartWith([&](const std::string& folder) {
      if (!disk) return;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk->path(), folder, std::filesystem::copy_options::recursive);
    });
    engine::DeviceClock::SetLocalNow(now);
    StartServices();
    Prepare(now);
    Visit();
  }
  void SaveAndRestart(engine::DateTime now) {
    engine::Prefs::Save();
    RestartOn(nullptr, now);
  }

  static SpaceMissionManager* Mission() { return SpaceMissionManager::Instance(); }
  // The generated contestants as scripts (hours per level 0: never plays).
  static void Contestants(const std::vector<std::pair<std::string, float>>& scripts) {
    for (size_t i = 0; i < scripts.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      engine::Prefs::SetString("SPACE_MISSION_CONTESTANT_PROGRESS_" + std::to_string(index), scripts[i].first);
      SpaceMissionUtils::SetContestantDurationPerLevel(index, scripts[i].second);
    }
  }
  // The running phase's rivals all idle.
  static void IdleRivals() { Contestants({{"0-1-2-3-", 0}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}, {"0-1-2-3-", 0}}); }
  static void WinLevel() { SpaceMissionUtils::SetSpaceMissionLevelWon(true); }

  // The reward layer that shows a pop-up now.
  RewardLayer* Layer() const {
    for (RewardLayer* layer : engine::Objects::FindObjectsOfType<RewardLayer>()) {
      if (layer->popUp) return layer;
    }
    return nullptr;
  }
  // Plays the shown chest to its collection.
  void CollectChest() {
    StepSeconds(2.0);
    RewardLayer* layer = Layer();
    ASSERT_TRUE(layer && layer->popUp) << "no chest shows";
    layer->popUp->OpenGift();
    StepSeconds(1.6);
    layer->popUp->CollectRewards();
    StepSeconds(1.5);
  }
  std::vector<std::string> Events(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      const std::string name = call.args.value("name", "");
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }
  static int Int(const char* key) { return engine::Prefs::GetInt(key, -12345); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }

  NotificationsManager* notices = nullptr;
  bool race = true;
  int level = 95;  // the last level cleared
  bool ladders = true;
  bool vuzaZid = true;
  bool pass = false;  // the collectors pass is off by default
  // The events' rows this menu builds.
  std::vector<std::string_view> rowNames = {"SpaceMissionManager", "RurorOrozudManager", "VovoriVizaManager"};
};
