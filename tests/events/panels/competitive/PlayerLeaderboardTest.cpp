/*
 * Checks the Ranks page of the menu: which rows the world tab builds around the player, how a
 * pending rise scrolls and counts, when the notification dot shows, and what the team tab lists.
 * SetPlayer stores the level, stars and gained points before the menu opens, and ShowWorld then
 * brings up the page that reads them. A stored gain above zero makes the page build a longer list
 * and hold it until it is in view; once the rise has run, the gain is cleared and the list returns
 * to its normal length.
 */
#include "events/panels/competitive/PlayerLeaderboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/WorldLeaderboardUtils.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/competitive/LeaderboardBanner.h"
#include "events/panels/competitive/TeamLeaderboard.h"
#include "menu/BotBanner.h"
#include "menu/MenuFixture.h"
#include "menu/TabUI.h"

namespace {

using engine::Prefs;
using Game::Scripts::Data::PlayerData;

constexpr int kWorldTab = 2, kTeamsTab = 3;

// The menu's Ranks page with the world tab chosen.
class PlayerLeaderboardTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEventsTable::Install();
    Prefs::SetInt(LeaguesManager::kLeaguesV2Initialized, 1);
  }
  // Call this before OpenMenu, since the page builds its rows from these saved values. A gained
  // value of 0 also wipes what an earlier loop pass stored, so no rise is left waiting.
  void SetPlayer(int level, int points, int stars, int gained = 0, int leagueRank = 0) {
    PlayerData& player = *DataManager::Get<PlayerData>();
    player.ExperienceLevel = level;
    player.ExperiencePoints = points;
    data->Save(player);
    game().RankLeaderboard = leagueRank;
    data->Save(game());
    Prefs::SetInt(LeagueLeaderboardUtils::kScore, stars);
    Prefs::SetInt(LeaguesManager::kLeaderboardAnimationThreshold, gained);
  }
  // The Ranks page, then the tab: the page reads its entries 0.1 s after it shows.
  PlayerLeaderboard& ShowWorld(double seconds = 0.2) {
    BotBanner::Instance()->SetPage(BotBanner::Leaderboard + 1);
    StepSeconds(0.6);
    Tabs().ActiveTab(kWorldTab);
    StepSeconds(seconds);
    PlayerLeaderboard* page = PlayerLeaderboard::Instance();
    // ASSERT macros compile only in functions that return void, and this one returns a reference,
    // so EXPECT is used.
    EXPECT_NE(page, nullptr);
    return *page;
  }
  static TabUI& Tabs() { return *BotBanner::Instance()->page3Items->GetComponent<TabUI>(); }
  static int PlayerIndex(const std::vector<LeaderboardBanner*>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->isPlayer()) return static_cast<int>(i);
    }
    // Callers assert that the result is at least 0 before they cast it to size_t, because -1 would
    // turn into a huge index.
    return -1;
  }
};

TEST_F(PlayerLeaderboardTest, LeaguesOffAtRank5TheStarsAroundTheLeagueRank) {
  ABTestManager::LeaguesConfig.Leagues = false;
  // League rank 5 puts the window at ranks -1 to 8. Dropping the two that do not exist leaves
  // eight rows, with the player's 40 stars at index 4.
  SetPlayer(7, 30, 40, 0, 5);
  OpenMenu();
  PlayerLeaderboard& page = ShowWorld();
  ASSERT_TRUE(page.started());
  const std::vector<LeaderboardBanner*> rows = page.Rows();
  ASSERT_EQ(rows.size(), 8u) << "the rows of ranks -1 and 0 are dropped";
  const int scores[] = {53, 52, 51, 50, 40, 32, 31, 30};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->rank(), static_cast<int>(i) + 1) << i;
    EXPECT_EQ(rows[i]->score(), scores[i]) << i;
    EXPECT_EQ(rows[i]->isPlayer(), i == 4) << i;
    EXPECT_TRUE(rows[i]->ScoreParent->activeSelf()) << "stars, not experience";
    EXPECT_FALSE(rows[i]->XPParent->activeSelf());
    EXPECT_EQ(rows[i]->rankText->gameObject()->activeSelf(), i >= 3) << "medals for 1 to 3";
    // Row 1 may light only its second medal, and from the fourth row on no index matches, so every
    // medal there must be off.
    for (size_t m = 0; m < rows[i]->Medals.size(); ++m) EXPECT_EQ(rows[i]->Medals[m]->activeSelf(), m == i);
  }
  EXPECT_EQ(rows[4]->bannerImage->sprite(), rows[4]->bannerPlayer);
  EXPECT_EQ(rows[3]->bannerImage->sprite(), rows[3]->bannerOther);
  // Nothing was gained, so the page has no rise to wait for and the list can be scrolled at once.
  EXPECT_FALSE(page.risePending());
  EXPECT_TRUE(page.ScrollRect->enabled());
}

TEST_F(PlayerLeaderboardTest, LeaguesOnTheWorldRankAtLevels9And50) {
  struct Case {
    int level, highest;
  };
  // The world rank is bounded, not fixed: level 9 must land somewhere in 1 to 10, while for level
  // 50 the two bounds meet and only rank 1 passes.
  for (const Case& c : {Case{9, 10}, Case{50, 1}}) {
    SCOPED_TRACE(c.level);
    SetPlayer(c.level, 5, 12);
    OpenMenu();
    PlayerLeaderboard& page = ShowWorld();
    const std::vector<LeaderboardBanner*> rows = page.Rows();
    const int player = PlayerIndex(rows);
    ASSERT_GE(player, 0);
    const int rank = rows[static_cast<size_t>(player)]->rank();
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, c.highest);
    // Normally the player sits kPlayerRowLeaguesOn rows down. Near the top there are fewer rows
    // above: at rank 1 the player is at index 0 and the first row shows rank 1.
    EXPECT_EQ(player, std::min(rank - 1, WorldLeaderboardUtils::kPlayerRowLeaguesOn)) << "rows above the first place dropped";
    EXPECT_LE(rows.size(), static_cast<size_t>(PlayerLeaderboard::LEAGUES_LEADERBOARD_SCOPE));
    EXPECT_EQ(rows.front()->rank(), std::max(1, rank - WorldLeaderboardUtils::kPlayerRowLeaguesOn));
    EXPECT_TRUE(rows[static_cast<size_t>(player)]->XPParent->activeSelf()) << "experience, not stars";
    EXPECT_EQ(rows[static_cast<size_t>(player)]->PlayerExperienceText->text(), std::to_string(c.level));
    const LeaguesManager& leagues = *LeaguesManager::Instance();
    EXPECT_EQ(page.LeagueIcon->sprite(), leagues.GetLeagueIcon(leagues.GetCurrentLeague()));
    EXPECT_EQ(page.LeagueText->text(), leagues.GetLeagueName(leagues.GetCurrentLeague(), false));
  }
}

// A pending rise: the list longer and scrolled down, the player's row counting up to the rank as
// the list scrolls back to its top, once.
TEST_F(PlayerLeaderboardTest, TheRiseRunsOnceWhenThePageShows) {
  struct Case {
    int level, gained;
    int scope;
    double seconds;
  };
  // The length depends on level as well as gain: 200 points at level 23 give the long rise of 48
  // rows over 4 seconds, yet at level 9 they give the same 16 rows and 2 seconds as a gain of 30
  // at level 23.
  for (const Case& c : {Case{23, 30, 16, 2}, Case{23, 200, 48, 4}, Case{9, 200, 16, 2}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.gained);
    SetPlayer(c.level, 20, 12, c.gained);
    OpenMenu();
    BotBanner::Instance()->SetPage(BotBanner::Leaderboard + 1);
    StepSeconds(0.6);
    BotBanner::Instance()->SetPage(BotBanner::Home + 1);
    StepSeconds(0.6);
    Tabs().ActiveTab(kWorldTab);  // built while the page is not in view: the rise waits
    StepSeconds(0.3);
    ASSERT_NE(PlayerLeaderboard::Instance(), nullptr);
    PlayerLeaderboard& page = *PlayerLeaderboard::Instance();
    ASSERT_TRUE(page.risePending());
    EXPECT_FALSE(page.rising());
    EXPECT_FALSE(page.ScrollRect->enabled());
    // This is the number of ranks the player will climb. The list starts scrolled down by one
    // BANNER_SPAN for each of them, so scrolling back to the top matches the count on the player's
    // row.
    const int padding = c.scope - WorldLeaderboardUtils::kRiseTail;
    EXPECT_FLOAT_EQ(page.ContentY(), PlayerLeaderboard::CONTENT_ABSOLUTE_TOP + PlayerLeaderboard::BANNER_SPAN * padding);
    // Taken before the rise runs, as the later checks measure against it: halfway the shown rank
    // lies strictly between start - padding and start, and at the end it is exactly start -
    // padding.
    const int start = page.animatedRank();
    EXPECT_EQ(page.playerEntry()->rank(), start);

    BotBanner::Instance()->SetPage(BotBanner::Leaderboard + 1);
    StepSeconds(0.6);
    ASSERT_TRUE(page.rising());
    StepSeconds(c.seconds / 2);
    EXPECT_LT(page.playerEntry()->rank(), start) << "counting";
    EXPECT_GT(page.playerEntry()->rank(), start - padding);
    // The second half of the rise plus a margin of 0.6 seconds, so the closing steps are done
    // before the list is checked at rest.
    StepSeconds(c.seconds / 2 + 0.6);
    EXPECT_FALSE(page.rising());
    EXPECT_FALSE(page.risePending());
    // The default of -1 tells a stored 0 from a key that is missing, so this passes only if the
    // page wrote the reset.
    EXPECT_EQ(Prefs::GetInt(LeaguesManager::kLeaderboardAnimationThreshold, -1), 0);
    EXPECT_TRUE(page.ScrollRect->enabled());
    EXPECT_FLOAT_EQ(page.ContentY(), PlayerLeaderboard::CONTENT_ABSOLUTE_TOP);
    const std::vector<LeaderboardBanner*> rows = page.Rows();
    EXPECT_LE(rows.size(), static_cast<size_t>(PlayerLeaderboard::LEAGUES_LEADERBOARD_SCOPE));
    const int player = PlayerIndex(rows);
    ASSERT_GE(player, 0) << "the row sits in its place in the list";
    EXPECT_EQ(rows[static_cast<size_t>(player)]->rank(), start - padding);
    // Ranks must run on without a gap or a repeat, which also proves that the player's row went
    // back into the right slot after it was animated.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i]->rank(), rows[i - 1]->rank() + 1);

    // Shown again: nothing pending, the list at rest at once.
    Tabs().ActiveTab(1);
    StepSeconds(0.1);
    Tabs().ActiveTab(kWorldTab);
    StepSeconds(0.3);
    EXPECT_FALSE(page.risePending());
    EXPECT_FALSE(page.rising());
    EXPECT_FLOAT_EQ(page.ContentY(), PlayerLeaderboard::CONTENT_ABSOLUTE_TOP);
  }
}

TEST_F(PlayerLeaderboardTest, AGainRefreshesTheShownPageAndALevelUpRaisesTheDot) {
  SetPlayer(23, 20, 12);
  // Stands for a level-up earned while no page existed. The page turns the stored flag into a
  // visible dot when it starts and sets the flag back to 0.
  Prefs::SetInt(LeaguesManager::kLeaguesNotificationBudOn, 1);
  OpenMenu();
  PlayerLeaderboard& page = ShowWorld();
  EXPECT_TRUE(page.NotificationBud->activeSelf()) << "a level-up before the page started";
  EXPECT_EQ(Prefs::GetInt(LeaguesManager::kLeaguesNotificationBudOn, -1), 0);
  ASSERT_FALSE(page.risePending());
  // Cleared by hand so that the next checks can tell whether a gain without a level-up lights the
  // dot again.
  page.ToggleNotificationBud(false);

  LeaguesManager::Instance()->AddExperiencePoints(10, true);
  EXPECT_TRUE(page.risePending()) << "rows built anew for the rise";
  EXPECT_FALSE(page.NotificationBud->activeSelf());
  StepSeconds(3);
  EXPECT_FALSE(page.risePending()) << "the page is in view: the rise ran";

  PlayerData& player = *DataManager::Get<PlayerData>();
  // Gives exactly the points still missing at level 23. The earlier 10 are already in
  // ExperiencePoints, and player is a reference to the live record, so the level check below reads
  // the new value.
  LeaguesManager::Instance()->AddExperiencePoints(LeaguesManager::GetExperienceByLevel(23) - player.ExperiencePoints, true);
  EXPECT_EQ(player.ExperienceLevel, 24);
  EXPECT_TRUE(page.NotificationBud->activeSelf()) << "at once";
  EXPECT_EQ(Prefs::GetInt(LeaguesManager::kLeaguesNotificationBudOn, -1), 0);
  const LeaderboardBanner* rising = page.playerEntry();
  ASSERT_NE(rising, nullptr);
  EXPECT_EQ(rising->PlayerExperienceText->text(), "24");

  // Hidden, the page does not rebuild; it reads the entries when it shows again.
  Tabs().ActiveTab(1);
  StepSeconds(0.1);
  LeaguesManager::Instance()->AddExperiencePoints(5, true);
  // A rebuild replaces the row objects, so an unchanged pointer shows that the hidden page left
  // its rows alone.
  EXPECT_EQ(page.playerEntry(), rising);
}

TEST_F(PlayerLeaderboardTest, TheTeamPagesShowTheirPlaceholderScores) {
  OpenMenu();
  BotBanner::Instance()->SetPage(BotBanner::Leaderboard + 1);
  StepSeconds(0.6);
  Tabs().ActiveTab(kTeamsTab);
  StepSeconds(0.1);
  auto* teams = engine::Objects::FindObjectOfType<TeamLeaderboard>();
  ASSERT_NE(teams, nullptr);
  EXPECT_EQ(teams->page(), 1);
  EXPECT_TRUE(teams->worldPage->activeSelf());
  EXPECT_FALSE(teams->countryPage->activeSelf());
  // Both lists fall with the square of the row index r: world scores are 8305 - 44 * r * r and
  // country scores 3305 - 22 * r * r. Row 9 gives 8305 - 3564 = 4741 and 3305 - 1782 = 1523.
  const std::vector<int> world = {8305, 8261, 8129, 7909, 7601, 7205, 6721, 6149, 5489, 4741};
  const std::vector<int> country = {3305, 3283, 3217, 3107, 2953, 2755, 2513, 2227, 1897, 1523};
  for (int page : {1, 2}) {
    const auto& rows = teams->Rows(page);
    ASSERT_EQ(rows.size(), 10u);
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r]->score(), (page == 1 ? world : country)[r]) << page << " " << r;
      EXPECT_EQ(rows[r]->rank(), static_cast<int>(r) + 1);
      EXPECT_EQ(rows[r]->nameText->text(), TeamLeaderboard::kTeamName);
    }
  }
  teams->SwitchPage(2);
  EXPECT_FALSE(teams->worldPage->activeSelf());
  EXPECT_TRUE(teams->countryPage->activeSelf());
  EXPECT_EQ(teams->button2->sprite(), teams->buttonSelect);
  EXPECT_EQ(teams->button1->sprite(), teams->buttonDeSelect);
  // A page number outside the two existing pages is ignored, so the country page chosen above
  // stays current.
  teams->SwitchPage(3);
  EXPECT_EQ(teams->page(), 2) << "no third page";
}

}  // namespace
