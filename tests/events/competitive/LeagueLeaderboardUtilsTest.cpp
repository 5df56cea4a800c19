/*
 * Follows a league period from its first win to its settlement, with the state split between the
 * player record, the game record and Prefs. GetRankData pushes the stored rank back, climbs from
 * there and saves the result, and InitLeaderDataX2 can improve that rank once more. When the time
 * is up, Decide derives the new league, coins and bubble, and ProcessLeagueEnd writes them and
 * opens the next period. Random draws are scripted so that the expected ranks are exact.
 */
#include "events/competitive/LeagueLeaderboardUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "engine/util/Random.h"
#include "events/competitive/LeaguesManager.h"
#include "menu/MenuFixture.h"

namespace {

using engine::Prefs;
using Game::Scripts::Data::PlayerData;
using Utils = LeagueLeaderboardUtils;

// The records of a started game, no scene: the store alone.
class LeagueLeaderboardTest : public MenuFixture {
 protected:
  PlayerData& player() { return *DataManager::Get<PlayerData>(); }
  void SetLeague(int league) {
    player().CurrentLeagueIndex = league;
    data->Save(player());
  }
  // A running period at `rank` with `score` stars, ending in `hoursLeft`.
  void SetPeriod(int rank, int score, double hoursLeft = 24) {
    game().RankLeaderboard = rank;
    data->Save(game());
    // The presence of this key marks a period as started. Without it GetRankData would open a new
    // period at the starting rank and ignore the rank set above.
    Prefs::SetInt(Utils::kPastRankLeaderboard, 1000);
    Prefs::SetInt(Utils::kScore, score);
    // A negative hoursLeft puts the end in the past, which is how the tests obtain a finished
    // period.
    Prefs::SetString(Utils::kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(hoursLeft)));
  }
  // Rounded to whole hours, because a little time may pass between writing the end date and
  // reading it back.
  static int HoursLeft() { return static_cast<int>(std::lround(Utils::TimeLeft()->TotalHours())); }
};

TEST_F(LeagueLeaderboardTest, AWinMovesTheRankByLeagueBandDayAndRules) {
  struct Case {
    const char* name;
    bool v2;
    int league, rank;
    bool newDay, over;
    // Under V2 the first spread scales the climb and the second the ordinary push-back; a fourth
    // value, where present, is the index of the redraw near the top.
    std::vector<double> draws;  // the three spreads under V2, else the whole-number draws
    int pastRank, newRank;
  };
  // Bronze at 50 with {1, 1.2, 1}: a push-back of 5 * 1.2 gives 56, then a climb of 10 gives 46.
  // Diamond at 150 on a new day goes back 300 to 450 and climbs 50 to 400. From rank 6 the
  // push-back gives 10, the climb of 9 lands on 1, and index 1 of the redraw list gives 2. Under
  // the old rules a draw can be taken without entering the result: from 700 on a new day the
  // push-back is 250 and the climb 95, while 64 has no effect.
  const Case cases[] = {
      {"bronze from the start: the push-back is capped", true, 0, 1000, false, false, {0.8, 1.2, 1.2}, 1000, 920},
      {"bronze, the largest climb", true, 0, 1000, false, false, {1.2, 0.8, 0.8}, 1000, 880},
      {"gold climbs 80 in the base band", true, 2, 1000, false, false, {1, 1, 1}, 1000, 920},
      {"emerald pushes 84 back", true, 3, 600, false, false, {1, 1, 1}, 684, 584},
      {"diamond, band 20 %, a new day", true, 5, 150, true, false, {1, 1, 1}, 450, 400},
      {"diamond, band 20 %, a new day, low spread", true, 5, 150, true, false, {0.8, 0.8, 0.8}, 390, 350},
      {"bronze, band 10 %", true, 0, 50, false, false, {1, 1.2, 1}, 56, 46},
      {"near the top: redrawn among 1, 2, 2, 3, 3", true, 0, 5, false, false, {1, 1, 1, 4}, 10, 3},
      {"an exact 1 is redrawn too", true, 0, 6, false, false, {0.9, 0.8, 1, 1}, 10, 2},
      {"after the end: no push-back", true, 0, 500, true, true, {1, 1, 1}, 500, 400},
      {"old rules, band 20 %", false, 0, 150, false, false, {}, 180, 130},
      {"old rules, band 20 %, a new day", false, 0, 150, true, false, {}, 250, 200},
      {"old rules, band 10 %", false, 0, 50, false, false, {10, 6, 25}, 56, 46},
      {"old rules, base band", false, 0, 700, true, false, {95, 64}, 950, 855},
  };
  for (const Case& c : cases) {
    ABTestManager::LeaguesConfig.LeaguesV2 = c.v2;
    SetPeriod(c.rank, 12, c.over ? -1 : 24);
    Prefs::SetInt(Utils::kNewDayLeaderboard, c.newDay ? 1 : 0);
    engine::Random::Script(c.draws);
    const auto move = Utils::GetRankData(3, c.league);
    // The number of draws is part of the expectation: a leftover value means a branch took fewer
    // draws than the case describes.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << c.name;
    EXPECT_EQ(move.pastRank, c.pastRank) << c.name;
    EXPECT_EQ(move.newRank, c.newRank) << c.name;
    EXPECT_EQ(move.periodOver, c.over) << c.name;
    EXPECT_EQ(game().RankLeaderboard, c.newRank) << c.name;
    EXPECT_EQ(Prefs::GetInt(Utils::kPreviousRank), c.pastRank) << c.name;
    EXPECT_EQ(Prefs::GetInt(Utils::kPreviousStars), 12) << c.name;
    EXPECT_EQ(Prefs::GetInt(Utils::kScore), 15) << c.name;
    EXPECT_EQ(Prefs::GetInt(Utils::kNewDayLeaderboard), 0) << c.name;
  }
}

TEST_F(LeagueLeaderboardTest, TheFirstWinStartsAPeriodAtTheStartingRank) {
  ASSERT_FALSE(Prefs::HasKey(Utils::kPastRankLeaderboard));
  SetLeague(3);
  game().RankLeaderboard = 40;  // an older period's rank does not carry over
  engine::Random::Script({1, 1, 1});
  const auto move = Utils::GetRankData(2, 3);
  EXPECT_EQ(move.pastRank, 1000);
  EXPECT_EQ(move.newRank, 900);
  EXPECT_EQ(Prefs::GetInt(Utils::kPastRankLeaderboard), 1000);
  // The period's length depends on league and rules: league 3 gets 96 hours under V2 and 168 under
  // the old rules checked below.
  EXPECT_EQ(HoursLeft(), 96);
  EXPECT_FALSE(Utils::IsPeriodOver());
  ABTestManager::LeaguesConfig.LeaguesV2 = false;
  Utils::SaveLBTime(3);
  EXPECT_EQ(HoursLeft(), 168);
}

TEST_F(LeagueLeaderboardTest, TheDoublingImprovesTheRankAndCountsAtLeastOneStar) {
  // From rank 100 on, the step is 45 places, and below that it is 5, so 100 reaches 55 while 99
  // reaches only 94. The result stops at 1, as 3 shows.
  const std::pair<int, int> steps[] = {{120, 75}, {100, 55}, {99, 94}, {60, 55}, {3, 1}, {1, 1}};
  for (auto [from, to] : steps) {
    SetPeriod(from, 4);
    const auto move = Utils::InitLeaderDataX2(1, from, false);
    EXPECT_EQ(move.newRank, to) << from;
    EXPECT_EQ(game().RankLeaderboard, to) << from;
    EXPECT_EQ(Prefs::GetInt(Utils::kScore), 5) << from;
  }
  // After the settling on the same screen the new period's rank is improved, not the ended one.
  SetPeriod(1000, 0);
  // With true, the rank 30 passed in is ignored and the stored 1000 is improved by 45.
  EXPECT_EQ(Utils::InitLeaderDataX2(2, 30, true).newRank, 955);
  EXPECT_EQ(Prefs::GetInt(Utils::kScore), 2);
}

TEST_F(LeagueLeaderboardTest, GeneratedRowsLeadTrailOrArePassed) {
  // The player climbs from 20 to 10 with 50 then 60 stars.
  struct Case {
    int rank, score;
  };
  const Case cases[] = {
      {9, 64},   // just above the new rank: 4 stars ahead
      {5, 66},   // 1 % of the stars more for each further place
      {10, 60},  // the passed rows fall behind the player's new score
      {15, 57},
      {20, 54},
      {21, 50},  // below the old rank: never above the old score
      {300, 0},
  };
  // One percent of the 60 stars is 0.6 a place. Rank 5 lies four places beyond 9, so 64 + 2.4
  // gives 66; rank 15 lies five places behind 10, so 60 - 3 gives 57. Far below the old rank the
  // score ends at 0 and does not turn negative.
  for (const Case& c : cases) EXPECT_EQ(Utils::BotScore(c.rank, 10, 20, 50, 60), c.score) << c.rank;
  EXPECT_EQ(Utils::PassedRank(12, true), 12);
  EXPECT_EQ(Utils::PassedRank(12, false), 13);
}

TEST_F(LeagueLeaderboardTest, TheSettlingPerLeagueAndRank) {
  struct Case {
    const char* name;
    int league, rank;
    bool nextGiftClaimed;
    int newLeague;
    bool leagueUp;
    int coins;
    const char* bubble;
    int value;
  };
  // A first promotion brings the gift and neither coins nor bubble; with the next gift already
  // claimed, the same bronze 40 earns 25 coins and a bubble. Where a bubble has a value, it is the
  // promotion cap, 100 for bronze and 50 for silver, the 50 used for diamond, or 500 on a
  // demotion.
  const Case cases[] = {
      {"bronze 100: promoted with the silver gift", 0, 100, false, 1, true, 0, "", -1},
      {"bronze 40: promoted, the gift, no coins", 0, 40, false, 1, true, 0, "", -1},
      {"bronze 101 stays", 0, 101, false, 0, false, 15, "Leagues_V3_Bubble_4", 100},
      {"bronze 900 stays: nothing below bronze", 0, 900, false, 0, false, 0, "Leagues_V3_Bubble_4", 100},
      {"bronze 40 back into silver", 0, 40, true, 1, false, 25, "Leagues_V3_Bubble_2", 100},
      {"bronze 2 back into silver", 0, 2, true, 1, false, 75, "Leagues_V3_Bubble_0", -1},
      {"silver 50 promoted", 1, 50, true, 2, false, 25, "Leagues_V3_Bubble_2", 50},
      {"silver 51 stays", 1, 51, true, 1, false, 20, "Leagues_V3_Bubble_4", 50},
      {"silver 500 stays", 1, 500, true, 1, false, 0, "Leagues_V3_Bubble_4", 50},
      {"silver 501 demoted", 1, 501, true, 0, false, 0, "Leagues_V3_Bubble_5", 500},
      {"diamond 1 stays", 5, 1, true, 5, false, 100, "Leagues_V3_Bubble_1", -1},
      {"diamond 3: the third medal", 5, 3, true, 5, false, 50, "Leagues_V3_Bubble_1", -1},
      {"diamond 4", 5, 4, true, 5, false, 50, "Leagues_V3_Bubble_3", 50},
      {"diamond 60", 5, 60, true, 5, false, 20, "Leagues_V3_Bubble_4", 50},
  };
  for (const Case& c : cases) {
    // The flag belongs to the gift of the league above. Diamond, index 5, has no league above it,
    // so its own key is used.
    Prefs::SetInt(Utils::GiftKey(std::min(c.league + 1, 5)), c.nextGiftClaimed ? 1 : 0);
    const auto s = Utils::Decide(c.league, c.rank, 37.9f);
    EXPECT_EQ(s.newLeague, c.newLeague) << c.name;
    EXPECT_EQ(s.leagueUp, c.leagueUp) << c.name;
    EXPECT_EQ(s.coins, c.coins) << c.name;
    EXPECT_EQ(s.bubbleKey, c.bubble) << c.name;
    EXPECT_EQ(s.bubbleValue, c.value) << c.name;
    EXPECT_EQ(s.stars, 37) << c.name;
    EXPECT_EQ(s.demoted, c.newLeague < c.league) << c.name;
  }
}

TEST_F(LeagueLeaderboardTest, TheSettlingWritesTheNextPeriodAndOwesTheCoins) {
  SetLeague(1);
  SetPeriod(501, 80, -2);
  // Silver keeps rank 500 and loses 501, so this is the first rank that demotes. It also lies
  // beyond the ranks that earn coins, hence nothing is owed.
  const auto down = Utils::ProcessLeagueEnd(1, 501, 80);
  EXPECT_TRUE(down.demoted);
  EXPECT_EQ(player().CurrentLeagueIndex, 0);
  EXPECT_EQ(game().RankLeaderboard, 1000);
  EXPECT_EQ(HoursLeft(), 48);
  EXPECT_EQ(Prefs::GetInt(Utils::kScore), 0);
  EXPECT_EQ(Prefs::GetInt(Utils::kPreviousStars), 0);
  EXPECT_EQ(Prefs::GetInt(Utils::kPreviousRank), 1000);
  EXPECT_EQ(Utils::CoinsOwed(), 0);
  // Emerald at rank 60 stays; its 20 coins are owed until collected, even across a restart.
  SetLeague(3);
  Utils::ProcessLeagueEnd(3, 60, 10);
  EXPECT_EQ(HoursLeft(), 96);
  EXPECT_EQ(Utils::CoinsOwed(), 20);
  Restart();
  StartServices();
  EXPECT_EQ(Utils::CoinsOwed(), 20);
  EXPECT_EQ(Prefs::GetInt(Utils::kEndedRank), 60);
}

TEST_F(LeagueLeaderboardTest, ASettlingCutShortByAKillIsFinishedByTheNextMenu) {
  Prefs::SetInt(LeaguesManager::kLeaguesV2Initialized, 1);
  SetLeague(1);
  SetPeriod(30, 80, -2);
  // The preferences of the settling are on disk, the records are not.
  Prefs::SetInt(Utils::kSettlingLeague, 2);
  Prefs::SetInt(Utils::kScore, 0);
  Prefs::Save();
  // The copy is taken after Prefs::Save, so the restarted game finds the marker for league 2
  // beside a player record still in league 1. Finishing the move must also remove the marker,
  // since its presence announces an unfinished settlement.
  RestartFrom(*CopyOfData());
  EXPECT_EQ(player().CurrentLeagueIndex, 2);
  EXPECT_EQ(game().RankLeaderboard, 1000);
  EXPECT_FALSE(Prefs::HasKey(Utils::kSettlingLeague));
}

TEST_F(LeagueLeaderboardTest, ThePromotionBubbleFollowsTheCaps) {
  EXPECT_EQ(Utils::PromotionState(0, 100), 0);
  EXPECT_EQ(Utils::PromotionState(0, 101), 1);
  // Bronze gets state 2 at 501 as well, although Decide keeps a bronze player at rank 900 in the
  // league.
  EXPECT_EQ(Utils::PromotionState(0, 501), 2);
  EXPECT_EQ(Utils::PromotionState(4, 50), 0);
  EXPECT_EQ(Utils::PromotionState(4, 51), 1);
}

}  // namespace
