/*
 * Plays the piggy race through the menu's own object at chosen moments in January, checking when
 * it is offered, what joining discards, how the coin pool adds up and what a claim pays. Join goes
 * through the indicator and the start button, and Bots then pins the opponents so that ranks and
 * pools come out as exact numbers. Restarts move the clock while saved preferences carry the race
 * across, so a test can join on one day and settle on another.
 */
#include "events/panels/competitive/PiggyRaceManager.h"

#include <gtest/gtest.h>

#include "ContestMenuFixture.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/PiggyRaceUtils.h"

namespace {

using Utils = PiggyRaceUtils;

class PiggyRaceManagerTest : public ContestMenuFixture {
 protected:
  PiggyRaceManagerTest() : ContestMenuFixture("PiggyRaceManager") {}
  static PiggyRaceManager* Piggy() { return PiggyRaceManager::Instance(); }
  void Join() {
    Piggy()->OnIndicatorPressed();
    // A failed ASSERT leaves only this helper; the test that called Join carries on with its next
    // line.
    ASSERT_TRUE(Piggy()->IsStartPanelActive);
    Piggy()->OnStartButtonPressed();
    StepSeconds(1);
  }
  bool IndicatorShown() const { return Shown(PiggyRaceManager::Instance()->Indicator.root); }
  // Every bot with that head start and no rate.
  static void Bots(float advantage) {
    for (int i = 1; i < Utils::ContestantsCount(); ++i) {
      engine::Prefs::SetFloat(std::string(Utils::kContestantAdvantage) + std::to_string(i), advantage);
      // With a rate above zero the bots would gain while a test moves the clock by days, and the
      // exact pool sums below would no longer hold.
      Utils::SetContestantProgressPerHour(i, 0);
    }
  }
};

TEST_F(PiggyRaceManagerTest, TheRaceIsOfferedFromFridayNoonToMonday) {
  struct Case {
    engine::DateTime at;
    bool shown;
  };
  const Case cases[] = {{Jan(14, 10), false}, {Jan(16, 11, 59), false}, {Jan(16, 12, 30), true},
                        {Jan(18, 23, 59), true}, {Jan(19, 0, 1), false}};
  for (const Case& c : cases) {
    RestartOn(nullptr, c.at);
    EXPECT_EQ(IndicatorShown(), c.shown) << c.at.ToString();
  }
}

TEST_F(PiggyRaceManagerTest, StarsBeforeAJoinAreDiscardedAndTheMenuOnlyShowsThem) {
  RestartOn(nullptr, Jan(14, 10));
  for (int i = 0; i < 30; ++i) Utils::OnStarCollected(1, false);  // Wednesday, not joined
  RestartOn(nullptr, Jan(16, 12, 30));
  EXPECT_FLOAT_EQ(Utils::GetPlayerAccumulatedProgress(), 0);  // zeroed by the menu, no flight
  // The small addition absorbs float error, so a sum that lands a hair under 30 stars is not read
  // as 29.
  EXPECT_EQ(Utils::Stars(Utils::GetPlayerProgress() + 1e-4f), 30);
  Join();
  EXPECT_FLOAT_EQ(Utils::GetPlayerProgress(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("PiggyRaceStarted"), 1);
  EXPECT_EQ(Events("gold_rush_started").size(), 1u);
  // Three calls of 3 stars make 9, and the 18 expected after the restart shows each star counted
  // twice.
  for (int i = 0; i < 3; ++i) Utils::OnStarCollected(3, true);  // a hard level under double rewards
  RestartOn(nullptr, Jan(16, 14));
  EXPECT_EQ(Utils::Stars(Utils::GetPlayerProgress() + 1e-4f), 18);
  EXPECT_FLOAT_EQ(Utils::GetPlayerAccumulatedProgress(), 0);
}

TEST_F(PiggyRaceManagerTest, ARaceJoinedSundayNightEndsAtMidnightAndPaysItsShareOnceWhateverTheKill) {
  RestartOn(nullptr, Jan(18, 23, 59));
  Join();
  EXPECT_FALSE(Piggy()->HasEnded());
  Bots(10);  // 49 x 10 ranks: a pool of 2,500 + 2,450
  Utils::SetPlayerProgress(20);
  RestartOn(nullptr, Jan(19, 9));  // Monday
  EXPECT_TRUE(Piggy()->HasEnded());
  EXPECT_TRUE(IndicatorShown());
  Piggy()->OnIndicatorPressed();
  EXPECT_TRUE(Shown(Piggy()->FooterParent));
  EXPECT_EQ(Utils::GetPlayerRank(), 0);
  const int pool = Piggy()->GetCoinsPool();
  // Each unit of progress is worth 5 coins on top of 2,500: 49 bots at 10 give 2,450 and the
  // player's 20 give 100, so the pool is 5,050 and first place takes a tenth, 505.
  EXPECT_EQ(pool, 2500 + 2450 + 100);
  const int before = economy->GetCoins();
  auto disks = KillPoints([&] { Piggy()->Collect(); });
  EXPECT_EQ(economy->GetCoins(), before + pool / 10);
  EXPECT_EQ(Piggy()->PlayerEndPosition, 1);
  EXPECT_NE(Events("gold_rush_started").back().find("\"player_rank\":1"), std::string::npos);
  ASSERT_FALSE(disks.empty());
  // Whichever step the claim was cut at, the restarted game must reach the same balance: a lost
  // share would leave it 505 short and a second payment 505 over.
  for (const auto& disk : disks) {
    RestartOn(disk.get(), Jan(19, 9, 1));
    EXPECT_EQ(economy->GetCoins(), before + pool / 10);
    EXPECT_EQ(engine::Prefs::GetInt("PiggyRaceStarted"), 0);
    EXPECT_FALSE(IndicatorShown());  // Monday, nothing joined
  }
}

TEST_F(PiggyRaceManagerTest, LastWeeksRaceSeenThisWeekendIsFinishedAndCollectedBeforeANewOne) {
  RestartOn(nullptr, Jan(16, 13));
  Join();
  Bots(1);
  RestartOn(nullptr, Jan(23, 14));  // the next Friday afternoon
  EXPECT_TRUE(Piggy()->HasEnded());
  Piggy()->OnIndicatorPressed();
  EXPECT_TRUE(Piggy()->IsProgressPanelActive);  // not the start panel
  EXPECT_TRUE(Shown(Piggy()->CollectButton));
  Piggy()->Collect();
  DismissAll();
  Piggy()->OnIndicatorPressed();
  EXPECT_TRUE(Piggy()->IsStartPanelActive);  // this weekend's race
}

TEST_F(PiggyRaceManagerTest, ThePileShowsThePoolAndItsAnimationPlaysOnceIn24Minutes) {
  struct Fill {
    int pool;
    int coins;
  };
  // The pile grows evenly to 64 coins at a pool of 10,000 and stops there, so 20,000 shows no
  // more.
  for (const Fill f : {Fill{5000, 32}, Fill{2500, 16}, Fill{10000, 64}, Fill{20000, 64}}) {
    EXPECT_EQ(PiggyRaceManager::DroppedCoins(0, PiggyRaceManager::FillFraction(f.pool)).second, f.coins) << f.pool;
  }
  const float half = PiggyRaceManager::FillFraction(5000);
  EXPECT_EQ(PiggyRaceManager::DroppedCoins(std::max(half - 0.25f, 0.f), half), std::make_pair(16, 32));

  RestartOn(nullptr, Jan(16, 13));
  Join();
  Bots(10);  // 4,950 with the player at 0
  Utils::SetPlayerProgress(10);  // 5,000
  Piggy()->OnIndicatorPressed();
  EXPECT_TRUE(Piggy()->IsProgressPanelAnimationPlayed);  // always after a join
  StepSeconds(8);
  int shown = 0;
  for (const auto& coin : Piggy()->CoinParticles) shown += coin && coin->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 32);
  Piggy()->ToggleProgressPanel(false);
  // Twenty minutes after the first opening is still inside the 24-minute pause, while the 13:50
  // opening further down is past it.
  At(Jan(16, 13, 20));
  Piggy()->OnIndicatorPressed();
  EXPECT_FALSE(Piggy()->IsProgressPanelAnimationPlayed);
  Piggy()->ToggleProgressPanel(false);
  At(Jan(16, 13, 50));
  Piggy()->OnIndicatorPressed();
  EXPECT_TRUE(Piggy()->IsProgressPanelAnimationPlayed);
}

}  // namespace
