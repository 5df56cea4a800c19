#pragma once

#include <functional>

// Quest progress reported from below the events: the ledger and the records add to the daily
// quests through here, and the quests (events/pass) point it at their store when the scenes are
// registered. Until then a report is dropped, as in a game without quests.
struct QuestReports {
  static inline std::function<void(int quest, int value)> AddDailyQuestValue = [](int, int) {};
};
