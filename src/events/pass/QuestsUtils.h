#pragma once

// Quest progress reports. The weekly quests' own screens and rewards come with the quests; the
// level scene only adds to the counters here.
class QuestsUtils {
 public:
  // Adds Value to the progress of daily quest QuestIndex when it is one of the current daily
  // quests (preference "CurrentDailyQuests", numbers separated by "-"); otherwise nothing.
  static void AddDailyQuestValue(int QuestIndex, int Value);

  // Adds value to "QUEST_PROGRESS_{id}" when id is in this week's list (preference
  // "CurrentQuests", numbers separated by "-"); otherwise nothing.
  static void AddWeeklyQuestValue(int id, int value);
  static int GetWeeklyQuestValue(int id);
  // Writes the counter 0, whatever the list.
  static void ResetWeeklyQuest(int id);

  // Points the reports of the floors below (the ledger, the records) at these counters.
  static void ListenToReports();
};
