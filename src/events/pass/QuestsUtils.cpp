#include "events/pass/QuestsUtils.h"

#include <sstream>
#include <string>

#include "engine/storage/Prefs.h"

namespace {
bool IsCurrentDailyQuest(int questIndex) {
  std::stringstream list(engine::Prefs::GetString("CurrentDailyQuests"));
  std::string item;
  while (std::getline(list, item, '-')) {
    if (item == std::to_string(questIndex)) return true;
  }
  return false;
}
}  // namespace

void QuestsUtils::AddDailyQuestValue(int QuestIndex, int Value) {
  if (!IsCurrentDailyQuest(QuestIndex)) return;
  std::string key = "DAILY_QUEST_PROGRESS_" + std::to_string(QuestIndex);
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + Value);
}
