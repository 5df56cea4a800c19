/*
 * Checks a monthly pass in which collected keys climb 31 reward rows and then fill a bank of bonus
 * coins. Progress and claims go in through the Pass setters, land in Prefs, and come back through
 * GetTierInfo and GetTier, so the store is the state the calls share. The window and the lives cap
 * read DeviceClock, which a test must set before asking. Feature switches are written straight
 * into ABTestManager, and the fixture resets them before and after a test. The last test carries
 * the stored state through a restart and a kill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/EuropeanDstTimeZone.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "events/pass/CollectorsPassUtils.h"
#include "tests/events/pass/StoreFixture.h"

using engine::DateTime;
using engine::DeviceClock;
using engine::Prefs;
using Kind = CollectionRewardData::Kind;
using Pass = CollectorsPassUtils;

namespace {

// Builds a wall-clock time for SetLocalNow. Parts left out are 0, so a bare date means midnight,
// which on the 1st still lies before the opening at noon.
DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local);
}
// Builds an instant that does not depend on the time zone. The daylight saving test needs it,
// because there the same local noon falls on different UTC hours over the year.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Utc);
}

class CollectorsPassUtilsTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // A fixed zero offset makes the noon limits independent of the machine's own zone. It is set
    // after the base SetUp, so it is the zone the test body starts with.
    DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
  }
};

// Keys first pay for rows, then for the bank. With 2 keys, row 1 was reached at 1 and row 2 costs
// 2 more, so 1 of 2 is shown. Row 30 is reached at 556; from there each full 10 keys bank 100
// coins, so 565 shows 9 of 10 and 566 shows 0 of 10 with 100 coins. At 806 the 250 extra keys make
// 25 steps and the bank is full at 2500. At 1000 there are 444 extra keys: the coins stay at 2500
// and the remainder is 4.
TEST_F(CollectorsPassUtilsTest, TierInfoFromKeys) {
  struct Case {
    // Counts may be fractional: 1.5 keys is half a key into row 1.
    float keys;
    int tier;
    float inTier;
    // Size of the step being filled: the cost of the next row, or 10 once row 30 is reached.
    int ofTier;
    int coins;
    // Turns true when the bank is full, not when the last row is reached: 556 keys give row 30 and
    // still false.
    bool finished;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 0, false},
      {2, 1, 1, 2, 0, false},
      {1.5f, 1, 0.5f, 2, 0, false},
      {556, 30, 0, 10, 0, false},
      {565, 30, 9, 10, 0, false},
      {566, 30, 0, 10, 100, false},
      {806, 30, 0, 10, 2500, true},
      {1000, 30, 4, 10, 2500, true},
      // Far past the cap: the bank stays full and the remainder below one step.
      {2e9f + 7, 30, std::fmod(2e9f + 7, 10.f), 10, 2500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("keys " + std::to_string(c.keys));
    const Pass::TierInfo info = Pass::GetTierInfo(c.keys);
    EXPECT_EQ(info.CurrentTier, c.tier);
    EXPECT_FLOAT_EQ(info.KeysInTier, c.inTier);
    EXPECT_EQ(info.KeysOfTier, c.ofTier);
    EXPECT_EQ(info.BonusCoins, c.coins);
    EXPECT_EQ(info.IsFinished, c.finished);
    // A full step has to roll over into the next row or into coins, so the remainder stays
    // strictly below the step.
    EXPECT_LT(info.KeysInTier, static_cast<float>(info.KeysOfTier));
  }
}

// Pins each threshold from both sides. The sum alone would not notice a key moved from one row's
// cost to another's, while the written-out totals do.
TEST_F(CollectorsPassUtilsTest, EachRowIsReachedAtItsKeys) {
  // There is one cost fewer than there are rows, because row 0 is reached with no keys at all.
  const std::array<int, Pass::TIERS_COUNT - 1>& perTier = Pass::KeysPerTier();
  EXPECT_EQ(std::accumulate(perTier.begin(), perTier.end(), 0), 556);
  // Running totals of the costs: 1, 2, 3 and 5 keys give 1, 3, 6 and 11. The last entry equals the
  // sum of 556 checked above.
  const int reachedAt[Pass::TIERS_COUNT] = {0,   1,   3,   6,   11,  16,  26,  36,  46,  56,  71,
                                            86,  101, 116, 131, 151, 171, 191, 211, 231, 256, 281,
                                            306, 331, 356, 386, 416, 446, 476, 506, 556};
  for (int row = 0; row < Pass::TIERS_COUNT; ++row) {
    EXPECT_EQ(Pass::GetTierInfo(static_cast<float>(reachedAt[row])).CurrentTier, row) << "row " << row;
    // Row 0 is left out because half a key below it is -0.5, and a negative argument makes
    // GetTierInfo read the stored count instead.
    if (row > 0) {
      EXPECT_EQ(Pass::GetTierInfo(reachedAt[row] - 0.5f).CurrentTier, row - 1) << "row " << row;
    }
  }
}

TEST_F(CollectorsPassUtilsTest, ANegativeOrUnusableOverrideReadsTheStoredKeys) {
  Pass::SetProgress(566);
  for (float keys : {-1.f, -0.001f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    const Pass::TierInfo info = Pass::GetTierInfo(keys);
    EXPECT_EQ(info.CurrentTier, 30) << keys;
    EXPECT_EQ(info.BonusCoins, 100) << keys;
  }
  // A stored count below 0 (a damaged entry) is no keys, said once.
  Pass::SetProgress(-40);
  // Reads three times so that a message logged on each read would push the count below to 3.
  for (int i = 0; i < 3; ++i) {
    const Pass::TierInfo info = Pass::GetTierInfo(-1);
    EXPECT_EQ(info.CurrentTier, 0);
    EXPECT_EQ(info.KeysInTier, 0.f);
  }
  // This is an upper bound only: it allows one message or none.
  EXPECT_LE(engine::Log::Count("stored progress -40"), 1);
}

// The cases sit one second either side of each limit, in months of 28, 29, 30 and 31 days. From
// just after noon on the last day until noon on the next 1st the pass is closed, so 31 May
// 12:00:01 is out and 1 June 12:00 would be in again.
TEST_F(CollectorsPassUtilsTest, TheWindowRunsFromTheFirstAtNoonToTheLastDayAtNoonBothIncluded) {
  struct Case {
    const char* name;
    DateTime now;
    bool active;
  };
  const Case cases[] = {
      {"the 1st, a second before noon", Local(2026, 5, 1, 11, 59, 59), false},
      {"the 1st at noon", Local(2026, 5, 1, 12), true},
      {"mid-month", Local(2026, 5, 17, 3), true},
      {"the last day at noon", Local(2026, 5, 31, 12), true},
      {"the last day, a second after noon", Local(2026, 5, 31, 12, 0, 1), false},
      {"the last evening", Local(2026, 5, 31, 23, 59, 59), false},
      {"December's last day at noon", Local(2026, 12, 31, 12), true},
      {"December, a second later", Local(2026, 12, 31, 12, 0, 1), false},
      {"the next 1st, before noon", Local(2027, 1, 1, 11, 59, 59), false},
      {"January's 1st at noon", Local(2027, 1, 1, 12), true},
      {"a leap-year February's 29th at noon", Local(2028, 2, 29, 12), true},
      {"a second later", Local(2028, 2, 29, 12, 0, 1), false},
      {"its 28th in the evening", Local(2028, 2, 28, 23), true},
      {"a common February's 28th at noon", Local(2027, 2, 28, 12), true},
      {"a second later", Local(2027, 2, 28, 12, 0, 1), false},
      {"a 30-day month's 30th at noon", Local(2026, 4, 30, 12), true},
      {"a second later", Local(2026, 4, 30, 12, 0, 1), false},
  };
  // In order, so the clock also goes back and forth between the cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // IsCollectorsPassActive takes no time argument; moving the device clock is how a case reaches
    // it.
    DeviceClock::SetLocalNow(c.now);
    EXPECT_EQ(Pass::IsCollectorsPassActive(), c.active);
  }
  // The limits follow the month the clock stands in. Both Februaries are read because the closing
  // day has to come from the year's calendar: the 29th in 2028 and the 28th in 2027.
  DeviceClock::SetLocalNow(Local(2026, 12, 9, 8));
  EXPECT_EQ(Pass::GetCurrentPassDates().start.ToString(), "2026-12-01 12:00:00");
  EXPECT_EQ(Pass::GetCurrentPassDates().end.ToString(), "2026-12-31 12:00:00");
  DeviceClock::SetLocalNow(Local(2028, 2, 3));
  EXPECT_EQ(Pass::GetCurrentPassDates().end.ToString(), "2028-02-29 12:00:00");
  DeviceClock::SetLocalNow(Local(2027, 2, 3));
  EXPECT_EQ(Pass::GetCurrentPassDates().end.ToString(), "2027-02-28 12:00:00");
}

// In Paris the clocks go forward on 31 March 2024 and back on 31 October 2027: both are a
// month's last day. Noon is read on the wall clock, so the window closes at 12:00 local time.
TEST_F(CollectorsPassUtilsTest, AMonthEndingOnADaylightSavingChangeClosesAtLocalNoon) {
  // The argument is the winter offset in minutes, so local time is UTC+1 in winter and UTC+2 in
  // summer.
  DeviceClock::SetTimeZone(std::make_shared<engine::EuropeanDstTimeZone>(60));
  struct Case {
    const char* name;
    // Given in UTC, so that a case names one exact instant. On 31 March 2024 noon is 10:00 UTC,
    // while on the 1st of that month it was 11:00 UTC; a window computed with a single offset for
    // the whole month would miss one of its two limits by an hour.
    DateTime utc;
    bool active;
  };
  const Case cases[] = {
      {"31 March 12:00 summer time", Utc(2024, 3, 31, 10), true},
      {"a second later", Utc(2024, 3, 31, 10, 0, 1), false},
      {"an hour later, the instant of noon in winter time", Utc(2024, 3, 31, 11), false},
      {"1 March 12:00 winter time", Utc(2024, 3, 1, 11), true},
      {"a second before", Utc(2024, 3, 1, 10, 59, 59), false},
      {"31 October 12:00 winter time", Utc(2027, 10, 31, 11), true},
      {"a second later", Utc(2027, 10, 31, 11, 0, 1), false},
      {"1 October 12:00 summer time", Utc(2027, 10, 1, 10), true},
      {"a second before", Utc(2027, 10, 1, 9, 59, 59), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the clock by instant and leaves the conversion to local time to the zone, which is the
    // step under test.
    DeviceClock::SetVirtual(c.utc);
    EXPECT_EQ(Pass::IsCollectorsPassActive(), c.active) << DeviceClock::Now().ToString();
  }
  // At 00:30 UTC it is 01:30 in Paris, still on winter time. The end must already read 12:00 on
  // the wall clock; counting elapsed hours from here without regard to the change would end at
  // 13:00.
  DeviceClock::SetVirtual(Utc(2024, 3, 31, 0, 30));  // before the change, that night
  EXPECT_EQ(Pass::GetCurrentPassDates().end.ToString(), "2024-03-31 12:00:00");
}

// The cap is 8 lives while the switch is on and the window is open, otherwise 5. With the switch
// on, 31 May 18:00 falls after the closing noon and gives 5, and 1 June 12:00 is the first moment
// of the next window and gives 8.
TEST_F(CollectorsPassUtilsTest, MaximumLivesNeedTheSwitchAndTheWindowOnly) {
  struct Case {
    bool on;
    DateTime now;
    int lives;
  };
  const Case cases[] = {
      {false, Local(2026, 5, 17), 5},    {false, Local(2026, 5, 31, 18), 5}, {true, Local(2026, 5, 17), 8},
      {true, Local(2026, 5, 31, 18), 5}, {true, Local(2026, 6, 1, 12), 8},
  };
  // The pass opens at level 91; the cap does not look at the level.
  ABTestManager::CollectorsPassConfig.FeatureStartLevel = 100'000;
  for (const Case& c : cases) {
    // Written into configuration that tests share; the fixture's ResetConfigs in TearDown undoes
    // it.
    ABTestManager::CollectorsPassConfig.CollectorsPass = c.on;
    DeviceClock::SetLocalNow(c.now);
    EXPECT_EQ(Pass::GetMaximumLives(), c.lives) << (c.on ? "on, " : "off, ") << c.now.ToString();
  }
}

// GetTier joins two sources: the claim flags stored per row and track, and the reward table picked
// by the PreBoostersv2 switch. Claims are set on neighbouring rows and opposite tracks, so a
// mixed-up row or track would show.
TEST_F(CollectorsPassUtilsTest, ARowReadsItsClaimsAndTheTrackOfThePreGameSwitch) {
  Pass::SetFreemiumTierClaimed(5, true);
  Pass::SetPremiumTierClaimed(6, true);
  Pass::Tier row5 = Pass::GetTier(5);
  EXPECT_TRUE(row5.FreemiumClaimed);
  EXPECT_FALSE(row5.PremiumClaimed);
  // Compares addresses, not contents: a Tier points into the reward table rather than carrying a
  // reward of its own.
  EXPECT_EQ(row5.Freemium, &Pass::FreemiumTiers()[5]);
  EXPECT_EQ(row5.Premium, &Pass::PremiumTiers()[5]);
  EXPECT_TRUE(Pass::GetTier(6).PremiumClaimed);
  EXPECT_FALSE(Pass::GetTier(6).FreemiumClaimed);

  // The switch is read on each GetTier call, so the same row points into the other table from here
  // on, with its claims unchanged.
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  EXPECT_EQ(Pass::GetTier(5).Freemium, &Pass::FreemiumTiersPreGameBoosters()[5]);
  EXPECT_EQ(Pass::GetTier(5).Premium, &Pass::PremiumTiersPreGameBoosters()[5]);
  EXPECT_TRUE(Pass::GetTier(5).FreemiumClaimed) << "one set of claims for both tracks";

  // A row that does not exist has nothing to claim.
  for (int bad : {-1, 31}) {
    Pass::Tier none = Pass::GetTier(bad);
    EXPECT_TRUE(none.FreemiumClaimed && none.PremiumClaimed);
    EXPECT_TRUE(none.Freemium->Items.empty() && none.Premium->Items.empty());
    // Setting a claim on a row that does not exist must leave no entry behind; the key for row 31
    // is looked up after the loop.
    Pass::SetFreemiumTierClaimed(bad, true);
  }
  EXPECT_FALSE(Prefs::HasKey("COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED_31"));
}

// Rows 0, 5, 10 and 30 of each track, as designed.
TEST_F(CollectorsPassUtilsTest, SpotChecksOfEveryTrack) {
  using Items = std::vector<CollectionRewardData::Item>;
  // A default-built reward, used below to catch a table row that was left unfilled.
  const CollectionRewardData none;
  auto one = [](Kind kind, int value) { return CollectionRewardData::Single(kind, value); };
  struct Case {
    const char* track;
    const Pass::Track& rows;
    int row;
    CollectionRewardData expected;
  };
  // The first Chest argument is the skin index: 0 on the free tracks, and 1, 2 and 6 for premium
  // rows 5, 10 and 30. Item order counts too, since the lists are compared as vectors.
  const Case cases[] = {
      {"free", Pass::FreemiumTiers(), 0, one(Kind::Bomb, 1)},
      {"free", Pass::FreemiumTiers(), 5, CollectionRewardData::Chest(0, Items{{Kind::Coins, 25}, {Kind::UnlimitedLives, 10}})},
      {"free", Pass::FreemiumTiers(), 10, CollectionRewardData::Chest(0, Items{{Kind::Rocket, 1}, {Kind::UnlimitedBombs, 10}})},
      {"free", Pass::FreemiumTiers(), 30,
       CollectionRewardData::Chest(0, Items{{Kind::Rocket, 3}, {Kind::Bomb, 3}, {Kind::Shuffle, 3}})},
      {"premium", Pass::PremiumTiers(), 0,
       CollectionRewardData::Gift(Items{{Kind::Coins, 50}, {Kind::Paints, 10}, {Kind::SkipIts, 2}})},
      {"premium", Pass::PremiumTiers(), 5, CollectionRewardData::Chest(1, Items{{Kind::Coins, 50}, {Kind::UnlimitedLives, 15}})},
      {"premium", Pass::PremiumTiers(), 10,
       CollectionRewardData::Chest(2, Items{{Kind::Coins, 100}, {Kind::UnlimitedBombs, 15}})},
      {"premium", Pass::PremiumTiers(), 30,
       CollectionRewardData::Chest(6, Items{{Kind::Coins, 500},
                                   {Kind::Bomb, 5},
                                   {Kind::Rocket, 5},
                                   {Kind::Shuffle, 5},
                                   {Kind::UnlimitedLives, 60}})},
      {"free, pre-game", Pass::FreemiumTiersPreGameBoosters(), 0, one(Kind::PreGameBomb, 1)},
      {"free, pre-game", Pass::FreemiumTiersPreGameBoosters(), 5,
       CollectionRewardData::Chest(0, Items{{Kind::UnlimitedLives, 15}, {Kind::UnlimitedPreGameRocket, 15}})},
      {"free, pre-game", Pass::FreemiumTiersPreGameBoosters(), 10,
       CollectionRewardData::Chest(0, Items{{Kind::UnlimitedShuffles, 15}, {Kind::PreGameRocket, 1}})},
      {"free, pre-game", Pass::FreemiumTiersPreGameBoosters(), 30,
       CollectionRewardData::Chest(
           0, Items{{Kind::Rocket, 3}, {Kind::Shuffle, 3}, {Kind::PreGameBomb, 3}, {Kind::PreGameColorClear, 3}})},
      {"premium, pre-game", Pass::PremiumTiersPreGameBoosters(), 0,
       CollectionRewardData::Gift(Items{{Kind::Coins, 50}, {Kind::Paints, 10}, {Kind::SkipIts, 2}})},
      {"premium, pre-game", Pass::PremiumTiersPreGameBoosters(), 5,
       CollectionRewardData::Chest(1, Items{{Kind::Coins, 50}, {Kind::PreGameBomb, 1}})},
      {"premium, pre-game", Pass::PremiumTiersPreGameBoosters(), 10,
       CollectionRewardData::Chest(2, Items{{Kind::Coins, 100},
                                   {Kind::UnlimitedRockets, 15},
                                   {Kind::UnlimitedPreGameBomb, 15},
                                   {Kind::PreGameRocket, 1},
                                   {Kind::PreGameColorClear, 1}})},
      {"premium, pre-game", Pass::PremiumTiersPreGameBoosters(), 30,
       CollectionRewardData::Chest(6, Items{{Kind::Coins, 500},
                                   {Kind::Bomb, 5},
                                   {Kind::UnlimitedLives, 60},
                                   {Kind::PreGameBomb, 5},
                                   {Kind::PreGameRocket, 5},
                                   {Kind::PreGameColorClear, 5}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.track) + " row " + std::to_string(c.row));
    const CollectionRewardData& got = c.rows[static_cast<size_t>(c.row)];
    // Compared part by part so that a failure tells whether the type, the skin or the items
    // differ.
    EXPECT_EQ(got.Type, c.expected.Type);
    EXPECT_EQ(got.BundleSkinIndex, c.expected.BundleSkinIndex);
    EXPECT_EQ(got.Items, c.expected.Items);
  }
  // Every row of every track holds a reward; a chest's skin is the premium chest's number.
  for (const Pass::Track* track : {&Pass::FreemiumTiers(), &Pass::PremiumTiers(), &Pass::FreemiumTiersPreGameBoosters(),
                                   &Pass::PremiumTiersPreGameBoosters()}) {
    for (const CollectionRewardData& reward : *track) {
      EXPECT_NE(reward, none);
      // Ties the two ways of saying "bundle" together: more than one item makes a bundle, and a
      // single item must not be wrapped as one.
      EXPECT_EQ(reward.IsBundle(), reward.Items.size() > 1);
    }
  }
}

// Everything is first set to a non-zero value, so that a reset which skips an entry shows up.
TEST_F(CollectorsPassUtilsTest, AResetZeroesEveryEntry) {
  Pass::SetProgress(300);
  Pass::SetAccumulatedProgress(5);
  Pass::SetCollectorsPassEndProcessed(true);
  for (int row = 0; row < Pass::TIERS_COUNT; ++row) {
    Pass::SetFreemiumTierClaimed(row, true);
    Pass::SetPremiumTierClaimed(row, true);
  }
  Pass::ResetCollectorsPass();
  // The fallback of -1 tells a stored 0 from a missing key: the reset has to write zeros, not
  // delete the entries.
  EXPECT_EQ(Prefs::GetInt(Pass::COLLECTORS_PASS_PROGRESS, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Pass::COLLECTORS_PASS_ACCUMULATED_PROGRESS, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Pass::COLLECTORS_PASS_END_PROCESSED, -1), 0);
  int claims = 0;
  for (int row = 0; row < Pass::TIERS_COUNT; ++row) {
    for (const char* prefix : {"COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED_", "COLLECTORS_PASS_PREMIUM_TIER_CLAIMED_"}) {
      EXPECT_EQ(Prefs::GetInt(prefix + std::to_string(row), -1), 0) << prefix << row;
      ++claims;
    }
  }
  // 31 rows on two tracks make 62 claims, which confirms that the loop visited them all.
  EXPECT_EQ(claims, 62);
  EXPECT_EQ(Pass::GetTierInfo(-1).CurrentTier, 0);
}

TEST_F(CollectorsPassUtilsTest, ScriptedPassStateSurvivesARestartAndAKill) {
  DeviceClock::SetLocalNow(Local(2026, 5, 17));
  // Taken before any write, so the test can demand exactly the new keys and nothing else.
  const std::vector<std::string> before = Prefs::Keys();
  Pass::SetAccumulatedProgress(3);  // a hard level won
  Pass::SetAccumulatedProgress(5);  // then a super-hard one: overwritten
  // Only the last accumulated value counts: 0 stored keys plus 5 make 5, and the overwritten 3 is
  // gone. The sum has to be stored before the accumulated amount is cleared on the next line.
  Pass::SetProgress(Pass::GetProgress() + Pass::GetAccumulatedProgress());
  // Clearing writes a 0 and keeps the key, which is why the accumulated entry is in the expected
  // list.
  Pass::SetAccumulatedProgress(0);
  Pass::SetFreemiumTierClaimed(0, true);
  Pass::SetPremiumTierClaimed(2, true);
  std::vector<std::string> expected = before;
  for (const char* key : {"COLLECTORS_PASS_ACCUMULATED_PROGRESS", "COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED_0",
                          "COLLECTORS_PASS_PREMIUM_TIER_CLAIMED_2", "COLLECTORS_PASS_PROGRESS"}) {
    expected.push_back(key);
  }
  // Prefs::Keys() is compared as a sorted list, so the appended names have to be sorted in.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Prefs::Keys(), expected);

  // The state expected after both endings. It holds 5 keys, one claim on each track and an
  // unclaimed free/premium counterpart on row 0.
  auto same = [] {
    EXPECT_EQ(Pass::GetProgress(), 5);
    EXPECT_EQ(Pass::GetAccumulatedProgress(), 0);
    EXPECT_EQ(Pass::GetTierInfo(-1).CurrentTier, 2);  // row 2 at 3 keys, row 3 at 6
    EXPECT_TRUE(Pass::GetTier(0).FreemiumClaimed);
    EXPECT_FALSE(Pass::GetTier(0).PremiumClaimed);
    EXPECT_TRUE(Pass::GetTier(2).PremiumClaimed);
  };
  Restart();
  same();
  // The writes in the lambda come after the save, so they must be lost: progress reads 5 again,
  // not 9.
  KillAfterSave([] {
    Pass::SetProgress(9);
    Pass::SetFreemiumTierClaimed(1, true);
  });
  same();
}

}  // namespace
