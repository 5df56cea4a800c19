#pragma once

#include <string>
#include <vector>

#include "core/Localization.h"
#include "engine/core/Objects.h"
#include "engine/present/device/Haptics.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/pass/Quest.h"
#include "events/panels/pass/QuestController.h"
#include "events/panels/pass/QuestsManager.h"
#include "events/panels/pass/QuestsNotificationsManager.h"
#include "events/pass/QuestsUtils.h"
#include "menu/MenuFixture.h"

// The menu with the game's events on a settable device date (a Saturday noon to start), and the
// player on a chosen level.
class QuestsFixture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEventsTable::Install();
    engine::DeviceClock::SetLocalNow(kStart);
    engine::Prefs::SetInt("VIBRATIONS_ON", 1);
    engine::GameObject* texts = engine::GameObject::Create("Localization");  // the shipped texts
    engine::Objects::DontDestroyOnLoad(texts);
    texts->AddComponent<Localization>();
  }

  // The player is on `level` (the last cleared is the one before).
  void AtLevel(int level) {
    game().Level = level - 1;
    game().Save();
  }
  // The menu, past the quests' start-up step.
  void OpenQuests() {
    OpenMenu();
    StepSeconds(0.5);
  }
  // The start of the weeks, as stored (the clock runs on a few frames after kStart).
  static engine::TimeSpan StartAfterKStart() {
    return *engine::PrefDate::FromText(engine::Prefs::GetString(QuestsManager::kQuestsStartTime)) - kStart;
  }
  static void AtDay(double days) { engine::DeviceClock::SetLocalNow(kStart.AddDays(days)); }

  QuestsManager* quests() { return QuestsManager::Instance(); }
  static int Target(int id) { return Quest::WeeklyQuests()[static_cast<size_t>(id)].MaxProgress; }
  // Quest id completed (its progress at its target).
  static void Complete(int id) { engine::Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id), Target(id)); }
  static int Progress(int id) { return QuestsUtils::GetWeeklyQuestValue(id); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  // The rows' texts as "text shown/target", hidden rows left out.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (auto& row : quests()->QuestsControllers) {
      if (row && row->gameObject()->activeSelf()) rows.push_back(row->QuestText->text() + " " + row->QuestProgressText->text());
    }
    return rows;
  }
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) n += call.args.value("name", "") == name ? 1 : 0;
    return n;
  }
  std::vector<nlohmann::json> EventProperties(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == name) found.push_back(call.args["properties"]);
    }
    return found;
  }

  static inline const engine::DateTime kStart{2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local};
};
