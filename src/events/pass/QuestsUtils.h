#pragma once

// Quest progress reports. (Only the daily report so far; the quests issue brings the weekly
// quests and the completion rewards.)
class QuestsUtils {
 public:
  // Adds Value to the progress of daily quest QuestIndex when it is one of the current daily
  // quests (preference "CurrentDailyQuests", numbers separated by "-"); otherwise nothing.
  static void AddDailyQuestValue(int QuestIndex, int Value);
};
