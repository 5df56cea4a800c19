#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "events/panels/MenuEventsTable.h"
#include "menu/GameNotificationsManager.h"
#include "menu/MenuEvents.h"
#include "menu/MenuFixture.h"
#include "menu/NotificationsManager.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "shop/PiggyBankManager.h"

// The real menu of a player on level 120 (past every contest's start) with only the contest
// under test in the events table, notifications on and the device clock on a chosen local date
// of January 2026 (Monday the 12th to Sunday the 18th is the week the tests play).
class ContestMenuFixture : public MenuFixture {
 protected:
  static engine::DateTime Jan(int day, int hour, int minute = 0, int second = 0) {
    return engine::DateTime{2026, 1, day, hour, minute, second, 0, engine::DateTimeKind::Local};
  }

  explicit ContestMenuFixture(const char* row) : row_(row) {}

  void SetUp() override {
    MenuFixture::SetUp();
    Prepare(Jan(12, 10));
  }
  void Prepare(engine::DateTime now) {
    MenuEventsTable::Install();
    rows_.clear();
    for (const MenuEvents::Row& row : MenuEvents::Table()) {
      if (std::string_view(row.name) == row_) rows_.push_back(row);
    }
    MenuEvents::SetTable(rows_);
    At(now);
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
  void At(engine::DateTime now) {
    engine::DeviceClock::SetLocalNow(now);
    if (clock) clock->RefreshWeekendDates();
  }
  // The menu, past its first step and the queue's dispatch.
  void Visit() {
    OpenMenu();
    StepSeconds(3);
  }
  // A new run on the disk as a kill left it (or as it is now), its clock at now, up to its menu.
  void RestartOn(const TempDir* disk, engine::DateTime now) {
    engine::Prefs::Save();
    RestartWith([&](const std::string& folder) {
      if (!disk) return;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk->path(), folder, std::filesystem::copy_options::recursive);
    });
    clock = nullptr;  // the run before took its clock with it
    At(now);
    StartServices();
    Prepare(now);
    Visit();
  }
  // The delay of a pending notice of that id, in minutes from now.
  std::optional<double> NoticeInMinutes(int id) const {
    for (const PendingNotification& p : notices->GameNotificationsManager->PendingNotifications()) {
      if (p.notification.id == id && p.notification.deliveryTime) {
        return (*p.notification.deliveryTime - engine::DeviceClock::Now()).TotalMinutes();
      }
    }
    return std::nullopt;
  }
  // The reward layer that shows a pop-up now.
  RewardLayer* Layer() const {
    for (RewardLayer* layer : engine::Objects::FindObjectsOfType<RewardLayer>()) {
      if (layer->popUp) return layer;
    }
    return nullptr;
  }
  // Presses past whatever the menu shows (pop-ups of the reward layer included).
  void DismissAll() {
    for (int i = 0; i < 10 && MenuEvents::DismissOne(); ++i) StepSeconds(3);
    StepSeconds(8);
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == name) found.push_back(call.args["properties"].dump());
    }
    return found;
  }

  NotificationsManager* notices = nullptr;
  int level = 120;  // the last level cleared

 private:
  const char* row_;
  std::vector<MenuEvents::Row> rows_;
};
