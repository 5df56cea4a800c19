#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "core/CollectionRewardData.h"

// Quest progress: the one entry through which the whole game reports weekly (and daily) quest
// progress, kept in the preference store. A report counts only when its id is on the week's list
// ("CurrentQuests", ids joined by "-"); each reporter checks QuestsConfig.WeeklyQuests (or
// DailyQuests) itself before it calls. The daily list is filled by nothing in the game, so every
// daily report ends at the list test. Also holds the bundles the weekly quests pay.
//
// Weekly reports (amount 1 unless stated), the contract with the reporters:
//   id  counts                                        reported by
//    0  a won level                                   level session, on a win
//    1  a rocket made (a link's last piece turned     board (link power-up), booster bar
//       into a rocket; a rocket placed for free)      (Powerups::AddRocket)
//    2  a blue piece removed                          board (piece removal)
//    3  a hard level won after a won level            level session, on a win
//    4  a level won with at most 10 moves used        level session, on a win
//    5  a released link of 12 or more pieces          board (link resolution)
//    6  won levels in a row                           level session, on a win; reset on a
//                                                     loss while at 9 or less
//    7  a red piece removed                           board (piece removal)
//    8  a star reaching the level's star counter      star flight
//    9  an episode race finished first                episode race
//   10  a super-hard level won after a won level      level session, on a win
//   11  a bomb placed from the booster bar            booster bar (Powerups::AddBomb)
//   12  a room completed (+1), all rooms (+target)    room completion pop-up, quests manager
//   13  all rooms completed (+target)                 quests manager
//   14  paint gained (+amount)                        rooms record
// On a win the level session reports 0, 4, 6, 3, 10 in that order, then sets "IsLastGameWon".
// Ids 12 to 14 are kept off every week's list, so their reports are ignored.
class QuestsUtils {
 public:
  static constexpr const char* CURRENT_QUESTS = "CurrentQuests";
  static constexpr const char* QUEST_PROGRESS = "QUEST_PROGRESS_{0}";
  static constexpr const char* QUEST_NOTIFICATION = "QUEST_NOTIFICATION_{0}";
  static constexpr const char* CURRENT_DAILY_QUESTS = "CurrentDailyQuests";
  static constexpr const char* DAILY_QUEST_PROGRESS = "DAILY_QUEST_PROGRESS_{0}";
  static constexpr const char* DAILY_QUEST_NOTIFICATION = "DAILY_QUEST_NOTIFICATION_{0}";
  static constexpr const char* DAILY_QUEST_MAX_PROGRESS = "DAILY_QUEST_MAX_PROGRESS_{0}";
  static constexpr const char* DAILY_QUEST_REWARD = "DAILY_QUEST_REWARD_{0}";
  static constexpr const char* DAILY_QUESTS_STAMPS = "DailyQuestsStamps";

  static constexpr int FIRST_REWARDS_GROUP_QUESTS_COUNT = 3;
  static constexpr int WEEKLY_QUESTS_COUNT = 6;
  static constexpr int DAILY_QUESTS_COUNT = 3;

  // Weekly ids the board reports (the table above).
  static constexpr int kRocketMadeQuest = 1;
  static constexpr int kBluePieceQuest = 2;
  static constexpr int kLongLinkQuest = 5;
  static constexpr int kLongLinkPieces = 12;
  static constexpr int kRedPieceQuest = 7;

  // Targets of the daily list's three positions; the quests tab fills them from
  // DAILY_QUEST_MAX_PROGRESS.
  static std::array<int, DAILY_QUESTS_COUNT> DailyQuestsMaxProgress;

  // The bundles the weekly quests pay at three and six completed quests, and their variants while
  // the pre-game boosters are on (GlobalConfig2.PreBoostersv2; the quests manager chooses).
  static const CollectionRewardData& Rewards();
  static const CollectionRewardData& RewardsGold();
  static const CollectionRewardData& RewardsPreGameBoosters();
  static const CollectionRewardData& RewardsGoldPreGameBoosters();

  // The quest notifications' check (id, is daily), called after every counted report. The
  // notifications manager registers it while it runs; it dies with its owner.
  static void SetNotificationsListener(engine::Callback<int, bool> listener);

  // Adds Value to the progress of QuestIndex when it is on the week's list; never capped at the
  // quest's target. Then asks for a toast.
  static void AddWeeklyQuestValue(int QuestIndex, int Value);
  // The stored progress (0 when absent), whatever the list.
  static int GetWeeklyQuestValue(int QuestIndex);
  // Stores 0, whatever the list.
  static void ResetWeeklyQuest(int QuestIndex);
  // The week's ids in list order; empty when "CurrentQuests" is absent or empty.
  static std::vector<int> GetCurrentWeeklyQuests();
  // Replaces OldQuestIndex on the week's list by the first ids of AllQuests not on it, in
  // ascending position, zeroing each replacement's progress; rewrites the list with a "-" after
  // each of its first six parts (malformed parts dropped).
  static void ReplaceExcludedWeeklyQuests(int OldQuestIndex, const std::vector<int>& AllQuests);

  static void AddDailyQuestValue(int QuestIndex, int Value);
  static std::vector<int> GetCurrentDailyQuests();
  // Position of the id on the daily list, -1 when absent.
  static int GetCurrentDailyQuestOrder(int QuestIndex);
  static int GetDailyQuestValue(int QuestIndex);
  static void ResetDailyQuest(int QuestIndex);

  // "QUEST_PROGRESS_{0}" and its like for one id.
  static std::string Key(const char* pattern, int index);
  // A stored list: every part between "-" that is a whole number, in order.
  static std::vector<int> ParseList(const std::string& text);

  // Points the reports of the floors below (the ledger, the records) at these counters.
  static void ListenToReports();
};
