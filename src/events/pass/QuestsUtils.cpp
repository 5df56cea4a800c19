#include "events/pass/QuestsUtils.h"

#include <sstream>
#include <string>

#include "core/QuestReports.h"
#include "engine/storage/Prefs.h"

namespace {

bool InList(const char* listKey, int id) {
  std::stringstream list(engine::Prefs::GetString(listKey));
  std::string item;
  while (std::getline(list, item, '-')) {
    if (item == std::to_string(id)) return true;
  }
  return false;
}

std::string WeeklyKey(int id) { return "QUEST_PROGRESS_" + std::to_string(id); }

}  // namespace

void QuestsUtils::AddDailyQuestValue(int QuestIndex, int Value) {
  if (!InList("CurrentDailyQuests", QuestIndex)) return;
  std::string key = "DAILY_QUEST_PROGRESS_" + std::to_string(QuestIndex);
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + Value);
}

void QuestsUtils::AddWeeklyQuestValue(int id, int value) {
  if (!InList("CurrentQuests", id)) return;
  engine::Prefs::SetInt(WeeklyKey(id), GetWeeklyQuestValue(id) + value);
}

int QuestsUtils::GetWeeklyQuestValue(int id) { return engine::Prefs::GetInt(WeeklyKey(id), 0); }

void QuestsUtils::ResetWeeklyQuest(int id) { engine::Prefs::SetInt(WeeklyKey(id), 0); }

void QuestsUtils::ListenToReports() { QuestReports::AddDailyQuestValue = &QuestsUtils::AddDailyQuestValue; }
