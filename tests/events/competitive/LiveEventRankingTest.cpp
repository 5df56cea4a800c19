/*
 * Covers the ranking of contestants, the stored fields of an event and the choice of its reward
 * table. Ranking sorts by score from high to low, settles ties by the rule passed in, and then
 * finds the player's place, counted from 0, by contestant index. Reading a field whose key is
 * missing writes the default, so a read can change the store.
 */
#include "events/competitive/LiveEventRanking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/competitive/LiveEventFields.h"
#include "events/competitive/LiveEventRewards.h"
#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "../EventStoreTest.h"

namespace {

using C = LiveEventContestant;

std::vector<int> Indices(const std::vector<C>& list) {
  std::vector<int> out;
  for (const C& c : list) out.push_back(c.Index);
  return out;
}

TEST(LiveEventRankingTest, TiesFollowTheEventsRuleAndOtherwiseKeepIndexOrder) {
  // Contestants 0, 2 and 3 share a score of 5 behind 9 and 7, so only places 2 to 4 depend on the
  // rule: the player is at 2 in index order and at 4 under PlayerLast.
  const std::vector<C> all = {{0, "*", 5}, {1, "Bob", 7}, {2, "Zoe", 5}, {3, "Max_99", 5}, {4, "Ann", 9}};
  struct Case {
    const char* rule;
    LiveEventRanking::TieRule tie;
    std::vector<int> order;
    int playerRank;
  };
  const Case cases[] = {
      {"index order", &LiveEventRanking::IndexOrder, {4, 1, 0, 2, 3}, 2},
      {"no rule given", nullptr, {4, 1, 0, 2, 3}, 2},
      {"player last", &LiveEventRanking::PlayerLast, {4, 1, 2, 3, 0}, 4},
  };
  for (const Case& c : cases) {
    const auto sorted = LiveEventRanking::Sorted(all, c.tie);
    EXPECT_EQ(Indices(sorted), c.order) << c.rule;
    EXPECT_EQ(LiveEventRanking::PlayerRank(sorted), c.playerRank) << c.rule;
  }
}

TEST(LiveEventRankingTest, AListWithoutThePlayerRanksItPastTheEnd) {
  // The result equals the list's size, so it must be checked before it is used as an index into
  // the list.
  EXPECT_EQ(LiveEventRanking::PlayerRank({{1, "Bob", 3}, {2, "Zoe", 2}}), 2);
  // A bot that happens to be called "*" is not the player.
  EXPECT_EQ(LiveEventRanking::PlayerRank({{3, "*", 3}}), 1);
}

class LiveEventFieldsTest : public EventStoreTest {};

TEST_F(LiveEventFieldsTest, AFieldMissingOnItsFirstReadIsWrittenWithItsDefault) {
  EXPECT_TRUE(LiveEventFields::ReadFlag("ProbeEnded", true));
  EXPECT_FALSE(LiveEventFields::ReadFlag("ProbeStarted", false));
  // The fallback of -1 would come back if the read had returned its default without storing it.
  EXPECT_EQ(engine::Prefs::GetInt("ProbeEnded", -1), 1);
  EXPECT_EQ(engine::Prefs::GetInt("ProbeStarted", -1), 0);
  EXPECT_EQ(LiveEventFields::ReadDate("ProbeStartDate"), engine::DateTime::MinValue);
  EXPECT_EQ(engine::Prefs::GetString("ProbeStartDate", "missing"), "0");
  // Written once: a later value stands.
  engine::Prefs::SetInt("ProbeEnded", 0);
  EXPECT_FALSE(LiveEventFields::ReadFlag("ProbeEnded", true));
  // A flag is true only for 1.
  engine::Prefs::SetInt("ProbeEnded", 2);
  EXPECT_FALSE(LiveEventFields::ReadFlag("ProbeEnded", true));
}

TEST_F(LiveEventFieldsTest, ADateRoundTripsAndUnreadableTextIsKeptForALook) {
  LiveEventFields::WriteDate("ProbeEndDate", kStart);
  EXPECT_EQ(LiveEventFields::ReadDate("ProbeEndDate"), kStart);
  engine::Prefs::SetString("ProbeEndDate", "12/01/2026");
  EXPECT_EQ(LiveEventFields::ReadDate("ProbeEndDate"), engine::DateTime::MinValue);
  EXPECT_EQ(engine::Prefs::GetString("ProbeEndDate"), "12/01/2026");
}

TEST_F(LiveEventFieldsTest, PendingProgressIsTakenOnlyWhileTheContestRuns) {
  struct Case {
    int written;
    bool running;
    int taken;
    int left;
  };
  // While the contest runs, a positive amount is handed over and reset to 0. Outside it the 3
  // stays stored for a later call, and -2 is neither credited nor cleared.
  const Case cases[] = {{3, true, 3, 0}, {3, false, 0, 3}, {0, true, 0, 0}, {-2, true, 0, -2}};
  for (const Case& c : cases) {
    engine::Prefs::SetInt("PROBE_ACCUMULATED_PROGRESS", c.written);
    EXPECT_EQ(LiveEventFields::TakePending("PROBE_ACCUMULATED_PROGRESS", c.running), c.taken) << c.written;
    EXPECT_EQ(engine::Prefs::GetInt("PROBE_ACCUMULATED_PROGRESS", 99), c.left) << c.written;
  }
  EXPECT_EQ(LiveEventFields::Credited(3, true), 6);
  EXPECT_EQ(LiveEventFields::Credited(3, false), 3);
}

TEST_F(LiveEventFieldsTest, TheRewardTableIsChosenAtEachRead) {
  const LiveEventRewards::Table plain = {CollectionRewardData::Single(CollectionRewardType::Coins, 10)};
  const LiveEventRewards::Table boosters = {CollectionRewardData::Single(CollectionRewardType::Coins, 20),
                                            CollectionRewardData::Single(CollectionRewardType::Coins, 5)};
  ABTestManager::GlobalConfig2.PreBoostersv2 = false;
  // Addresses are compared because Choose returns a reference to one of its arguments, not a copy;
  // both tables must outlive that reference.
  EXPECT_EQ(&LiveEventRewards::Choose(plain, boosters), &plain);
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  const auto& table = LiveEventRewards::Choose(plain, boosters);
  EXPECT_EQ(&table, &boosters);
  // Only the two-entry table has a rank 1, which confirms the switch. Ranks on either side of the
  // table give nullptr.
  EXPECT_NE(LiveEventRewards::ForRank(table, 1), nullptr);
  EXPECT_EQ(LiveEventRewards::ForRank(table, 2), nullptr);
  EXPECT_EQ(LiveEventRewards::ForRank(table, -1), nullptr);
}

}  // namespace
