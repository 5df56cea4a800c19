/*
 * Checks how quest progress is reported, stored and shown. A report counts only if its id is on
 * the current weekly or daily list, which is kept in Prefs as ids joined by dashes; it then raises
 * a stored counter and asks a listener for a toast. Daily quests also pay stamps when a target is
 * reached. The tests write the lists by hand, send reports through QuestsUtils and read the
 * entries back, also after a restart and a kill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/ABTestManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "events/pass/QuestsUtils.h"
#include "tests/events/pass/StoreFixture.h"

using engine::Prefs;
using Kind = CollectionRewardData::Kind;

namespace {

// Records each toast request as an id and a daily flag, in the order they arrive. The listener and
// the daily targets are static in QuestsUtils and outlive a test, so they are set afresh here.
class QuestsUtilsTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    QuestsUtils::DailyQuestsMaxProgress = {};
    QuestsUtils::SetNotificationsListener(
        engine::Callback<int, bool>::Closure([this](int id, bool daily) { toasts.emplace_back(id, daily); }));
  }
  void TearDown() override {
    // The listener captures this fixture, so it is removed before the fixture and its toasts
    // vector go away.
    QuestsUtils::SetNotificationsListener({});
    StoreFixture::TearDown();
  }

  static void Week(const std::string& list) { Prefs::SetString(QuestsUtils::CURRENT_QUESTS, list); }
  // Gives -1 for a missing entry, which keeps "never written" apart from a stored 0.
  static int Progress(int id) { return Prefs::GetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id), -1); }
  static bool Stored(int id) { return Prefs::HasKey(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id)); }

  std::vector<std::pair<int, bool>> toasts;  // what the notifications were asked
};

TEST_F(QuestsUtilsTest, OnlyIdsOnTheWeeksListCountAndEachCountedReportAsksForAToast) {
  Week("0-1-2-3-4-5");
  QuestsUtils::AddWeeklyQuestValue(7, 1);
  EXPECT_FALSE(Stored(7)) << "quest 7 is not this week's";
  EXPECT_TRUE(toasts.empty());

  QuestsUtils::AddWeeklyQuestValue(0, 1);
  QuestsUtils::AddWeeklyQuestValue(0, 1);
  EXPECT_EQ(Progress(0), 2);
  EXPECT_EQ(QuestsUtils::GetWeeklyQuestValue(0), 2);
  EXPECT_EQ(toasts, (std::vector<std::pair<int, bool>>{{0, false}, {0, false}}));
  // Covers the listed but unreported ids as well as ids off the list: a report touches no entry
  // but its own.
  for (int id : {1, 2, 3, 4, 5, 6, 12}) EXPECT_FALSE(Stored(id)) << "quest " << id;
}

TEST_F(QuestsUtilsTest, NoListMeansNoWeeklyProgress) {
  QuestsUtils::AddWeeklyQuestValue(0, 1);
  EXPECT_FALSE(Stored(0));
  EXPECT_TRUE(QuestsUtils::GetCurrentWeeklyQuests().empty());
}

TEST_F(QuestsUtilsTest, EveryWrittenFormOfTheListReadsAsItsIds) {
  struct Case {
    const char* text;
    std::vector<int> ids;
  };
  // In the last case the empty part, "x", "12a", the number too large for an int and " 3" with its
  // leading space are dropped, while "+2" reads as 2. One bad part does not spoil those after it.
  const Case cases[] = {
      {"0-1-2-3-4-5", {0, 1, 2, 3, 4, 5}},      // the first week
      {"6-7-8-9-10-11", {6, 7, 8, 9, 10, 11}},  // the second
      {"3-0-9-5-11-1-", {3, 0, 9, 5, 11, 1}},   // later weeks
      {"", {}},
      {"-", {}},
      {"4--x-7-12a-+2-99999999999- 3-8", {4, 7, 2, 8}},  // malformed parts are skipped
  };
  for (const Case& c : cases) {
    Week(c.text);
    EXPECT_EQ(QuestsUtils::GetCurrentWeeklyQuests(), c.ids) << '"' << c.text << '"';
  }
}

TEST_F(QuestsUtilsTest, ProgressIsNotCappedAtTheTargetAndANegativeAmountLowersIt) {
  Week("3-0-9-5-11-1-");
  for (int i = 0; i < 12; ++i) QuestsUtils::AddWeeklyQuestValue(9, 1);
  EXPECT_EQ(Progress(9), 12) << "a target of 10 and twelve reports";
  QuestsUtils::AddWeeklyQuestValue(9, -5);
  EXPECT_EQ(Progress(9), 7);
  // A sum past the int range stays at its end.
  QuestsUtils::AddWeeklyQuestValue(1, 2'000'000'000);
  // The true sum is 4,000,000,000, beyond a 32-bit int, so the counter stops at 2,147,483,647
  // instead of wrapping to a negative value.
  QuestsUtils::AddWeeklyQuestValue(1, 2'000'000'000);
  EXPECT_EQ(Progress(1), 2'147'483'647);
}

TEST_F(QuestsUtilsTest, ResetWritesZeroWhateverTheList) {
  Week("0-1-2-3-4-5");
  QuestsUtils::AddWeeklyQuestValue(4, 3);
  // Written directly, because AddWeeklyQuestValue would ignore quest 8, which is not on the list.
  // ResetWeeklyQuest makes no such check.
  Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, 8), 5);
  QuestsUtils::ResetWeeklyQuest(4);
  QuestsUtils::ResetWeeklyQuest(8);
  EXPECT_EQ(Progress(4), 0);
  EXPECT_EQ(Progress(8), 0);
  EXPECT_EQ(QuestsUtils::GetWeeklyQuestValue(8), 0);
}

TEST_F(QuestsUtilsTest, ReplacingAnExcludedIdTakesTheFirstFreeIdsAndNormalisesTheText) {
  // The pool that replacements are drawn from, in ascending order. With "0-1-12-3-4-5" and 12
  // excluded, the first pool id not on the list is 2, and it takes the place of 12. With 12 and 13
  // both excluded, 12 becomes 4 and then 13 becomes 5, because 4 is on the list by that time.
  std::vector<int> all;
  for (int i = 0; i <= 14; ++i) all.push_back(i);
  struct Case {
    const char* name;
    const char* before;
    std::vector<int> excluded;
    const char* after;
    std::vector<int> zeroed;  // replacements, their progress set to 0
  };
  const Case cases[] = {
      {"12 in the first week", "0-1-12-3-4-5", {12}, "0-1-2-3-4-5-", {2}},
      {"nothing to replace", "6-7-8-9-10-11", {12}, "6-7-8-9-10-11-", {}},
      {"two, in ascending order", "12-13-0-1-2-3", {12, 13}, "4-5-0-1-2-3-", {4, 5}},
      {"malformed parts dropped", "x-0-1-12-3-4-5", {12}, "0-1-2-3-4-5", {2}},
      {"an empty list", "", {12}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case stored; it has to come before the list is written.
    Prefs::DeleteAll();
    Week(c.before);
    // Gives each id a progress of 7, so a replacement starting from 0 stands out and an id wrongly
    // reset would too.
    for (int id : all) Prefs::SetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id), 7);
    for (int id : c.excluded) QuestsUtils::ReplaceExcludedWeeklyQuests(id, all);
    EXPECT_EQ(Prefs::GetString(QuestsUtils::CURRENT_QUESTS), c.after);
    for (int id : all) {
      const bool zeroed = std::find(c.zeroed.begin(), c.zeroed.end(), id) != c.zeroed.end();
      EXPECT_EQ(Progress(id), zeroed ? 0 : 7) << "quest " << id;
    }
  }
}

TEST_F(QuestsUtilsTest, AnIdWithNothingLeftToReplaceItLeavesTheWeek) {
  Week("0-1-2-3-4-12");
  // All five pool ids are already in the week, so 12 is dropped and the list shrinks to five, with
  // one log message.
  QuestsUtils::ReplaceExcludedWeeklyQuests(12, {0, 1, 2, 3, 4});
  EXPECT_EQ(Prefs::GetString(QuestsUtils::CURRENT_QUESTS), "0-1-2-3-4-");
  EXPECT_EQ(engine::Log::Count("no quest left to replace quest 12"), 1);
}

TEST_F(QuestsUtilsTest, WithoutADailyListEveryDailyReportLeavesEveryEntryUntouched) {
  Week("0-1-2-3-4-5");
  const std::vector<std::string> before = Prefs::Keys();
  // Ids 0 to 5 are on the weekly list, yet a daily report must not count towards it.
  for (int id = 0; id <= 36; ++id) QuestsUtils::AddDailyQuestValue(id, 5);
  EXPECT_EQ(Prefs::Keys(), before);
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(QuestsUtils::GetCurrentDailyQuests().empty());
  EXPECT_EQ(QuestsUtils::GetCurrentDailyQuestOrder(16), -1);
}

// Nothing in the game writes a daily list; one written by hand pays its stamps once per target.
TEST_F(QuestsUtilsTest, ADailyListPaysItsStampsOnceWhenATargetIsReached) {
  // Targets and stamps go by position on this list, not by quest id: 16 stands at index 1, with a
  // target of 2 and 5 stamps, and 9 at index 2, with a target of 1 and 9 stamps.
  Prefs::SetString(QuestsUtils::CURRENT_DAILY_QUESTS, "4-16-9-30");
  QuestsUtils::DailyQuestsMaxProgress = {3, 2, 1};
  Prefs::SetInt(QuestsUtils::Key(QuestsUtils::DAILY_QUEST_REWARD, 1), 5);
  Prefs::SetInt(QuestsUtils::Key(QuestsUtils::DAILY_QUEST_REWARD, 2), 9);
  EXPECT_EQ(QuestsUtils::GetCurrentDailyQuestOrder(16), 1);
  QuestsUtils::AddDailyQuestValue(16, 1);
  EXPECT_EQ(Prefs::GetInt(QuestsUtils::DAILY_QUESTS_STAMPS), 0);
  QuestsUtils::AddDailyQuestValue(16, 1);
  // The previous report reached the target of 2 and paid; this one goes past it and must not pay
  // again.
  QuestsUtils::AddDailyQuestValue(16, 1);
  EXPECT_EQ(QuestsUtils::GetDailyQuestValue(16), 3);
  EXPECT_EQ(Prefs::GetInt(QuestsUtils::DAILY_QUESTS_STAMPS), 5);
  // A single report of 4 jumps over the target of 1 and still pays its 9 stamps, making 5 + 9 =
  // 14.
  QuestsUtils::AddDailyQuestValue(9, 4);
  EXPECT_EQ(Prefs::GetInt(QuestsUtils::DAILY_QUESTS_STAMPS), 14);
  // A fourth id has no target and no stamps, and is counted all the same.
  QuestsUtils::AddDailyQuestValue(30, 2);
  EXPECT_EQ(QuestsUtils::GetDailyQuestValue(30), 2);
  EXPECT_EQ(Prefs::GetInt(QuestsUtils::DAILY_QUESTS_STAMPS), 14);
  // Three reports for 16, one for 9 and one for 30: each asks for a toast whether or not it pays.
  EXPECT_EQ(toasts.size(), 5u);
  EXPECT_EQ(toasts.back(), std::make_pair(30, true));
  QuestsUtils::ResetDailyQuest(16);
  EXPECT_EQ(QuestsUtils::GetDailyQuestValue(16), 0);
}

TEST_F(QuestsUtilsTest, ANotificationsManagerThatIsGoneIsNotAsked) {
  Week("0-1-2-3-4-5");
  engine::GameObject* manager = engine::GameObject::Create("QuestsNotificationsManager");
  int asked = 0;
  // The closure is tied to the manager object, so the callback stops running once that object is
  // destroyed.
  QuestsUtils::SetNotificationsListener(engine::Callback<int, bool>::Closure([&](int, bool) { ++asked; }, manager));
  QuestsUtils::AddWeeklyQuestValue(2, 1);
  // Destroyed at once, so the object is already gone when the next report arrives.
  engine::Objects::DestroyImmediate(manager);
  QuestsUtils::AddWeeklyQuestValue(2, 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Progress(2), 2) << "the progress counts without a manager";
}

TEST_F(QuestsUtilsTest, TheRoomsRecordsPaintReachesTheWeeklyQuests) {
  Week("14-0-1-2-3-4");  // written by hand: quest 14 is kept off every generated week
  Game::Scripts::Data::RRenData rooms;
  rooms.AddPaint(25, false);
  // Paint of 0 must not become a report: one toast is expected for the two calls.
  rooms.AddPaint(0, false);
  EXPECT_EQ(Progress(14), 25);
  EXPECT_EQ(toasts, (std::vector<std::pair<int, bool>>{{14, false}}));
}

TEST_F(QuestsUtilsTest, TheBundlesAreGiftsWithTheirItemsInOrder) {
  struct Case {
    const char* name;
    const CollectionRewardData& reward;
    std::vector<CollectionRewardData::Item> items;
  };
  const Case cases[] = {
      {"three quests", QuestsUtils::Rewards(), {{Kind::Coins, 100}, {Kind::Bomb, 1}, {Kind::Rocket, 1}}},
      {"six quests",
       QuestsUtils::RewardsGold(),
       {{Kind::Coins, 300}, {Kind::Bomb, 3}, {Kind::Rocket, 3}, {Kind::UnlimitedLives, 120}}},
      {"three quests, pre-game",
       QuestsUtils::RewardsPreGameBoosters(),
       {{Kind::Coins, 100}, {Kind::Bomb, 1}, {Kind::Rocket, 1}, {Kind::UnlimitedPreGameColorClear, 30}}},
      {"six quests, pre-game",
       QuestsUtils::RewardsGoldPreGameBoosters(),
       {{Kind::Coins, 300},
        {Kind::Bomb, 3},
        {Kind::Rocket, 3},
        {Kind::UnlimitedLives, 120},
        {Kind::UnlimitedPreGameColorClear, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.reward.Type, CollectionRewardData::BundleType::Gift);
    EXPECT_EQ(c.reward.BundleSkinIndex, 0);
    EXPECT_EQ(c.reward.Items, c.items);
  }
  // The same address on two calls shows that one shared object is returned, so callers may keep
  // the reference.
  EXPECT_EQ(&QuestsUtils::Rewards(), &QuestsUtils::Rewards()) << "built once";
}

TEST_F(QuestsUtilsTest, ScriptedReportsLeaveExactlyTheirEntriesAndSurviveARestartAndAKill) {
  Week("3-0-9-5-11-1-");
  const std::vector<std::string> before = Prefs::Keys();
  QuestsUtils::AddWeeklyQuestValue(0, 1);  // a won level
  QuestsUtils::AddWeeklyQuestValue(3, 1);
  QuestsUtils::AddWeeklyQuestValue(4, 1);  // not this week's
  QuestsUtils::AddWeeklyQuestValue(5, 1);
  QuestsUtils::AddWeeklyQuestValue(5, 1);
  QuestsUtils::AddDailyQuestValue(0, 1);     // no daily list
  QuestsUtils::AddWeeklyQuestValue(14, 40);  // excluded, never on a list
  std::vector<std::string> written = Prefs::Keys();
  std::vector<std::string> expected = before;
  // Of the seven reports only those for 0, 3 and 5 leave entries; 4 and 14 are off the list, and
  // there is no daily list for the daily one.
  for (int id : {0, 3, 5}) expected.push_back(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected);

  Restart();
  EXPECT_EQ(Prefs::Keys(), expected);
  EXPECT_EQ(QuestsUtils::GetCurrentWeeklyQuests(), (std::vector<int>{3, 0, 9, 5, 11, 1}));
  EXPECT_EQ(Progress(0), 1);
  EXPECT_EQ(Progress(3), 1);
  EXPECT_EQ(Progress(5), 2);
  // And it goes on from there; a kill loses only what came after the last save.
  QuestsUtils::AddWeeklyQuestValue(5, 1);
  EXPECT_EQ(Progress(5), 3);
  // Both writes fall after the save: quest 5 returns to 3, and quest 9, which had no entry before,
  // has none again.
  KillAfterSave([] {
    QuestsUtils::AddWeeklyQuestValue(5, 1);
    QuestsUtils::AddWeeklyQuestValue(9, 1);
  });
  EXPECT_EQ(Prefs::Keys(), expected);
  EXPECT_EQ(Progress(5), 3);
  EXPECT_EQ(Progress(9), -1);
  // Counting resumes from the restored 3, not from the lost 4.
  QuestsUtils::AddWeeklyQuestValue(5, 1);
  EXPECT_EQ(Progress(5), 4);
}

}  // namespace
