/*
 * Experience points turn into levels here, a level gained leaves coins owed, and a queued panel
 * pays them. Tests write a level and points into the saved player data, open a menu, grant points
 * through the manager, and read back the player data, the preferences, the tracked events and the
 * coin balance. What is owed lives in storage and not in the panel, so tests that restart by hand
 * start the services and a new menu and expect the debt to be found again. The payout tests repeat
 * that from the disks KillPoints returns, where the balance must come out the same.
 */
#include "events/panels/competitive/LeaguesLevelUpPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/time/PrefDate.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/panels/MenuEventsTable.h"
#include "engine/core/Objects.h"
#include "menu/BotBanner.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"

namespace {

using Game::Scripts::Data::PlayerData;

class LeaguesTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MenuEventsTable::Install();  // whatever an earlier test handed the menu
  }
  // Looked up on each call, so the tests hold no reference to the player data across a new menu or
  // a restart.
  PlayerData& player() { return *DataManager::Get<PlayerData>(); }
  void SetPlayer(int level, int points) {
    player().ExperienceLevel = level;
    player().ExperiencePoints = points;
    data->Save(player());
  }
  LeaguesManager* leagues() { return LeaguesManager::Instance(); }
  LeaguesLevelUpPanel* panel() { return LeaguesLevelUpPanel::Instance(); }
  // Counts over the whole call log, so a caller interested in a single step takes the count before
  // and after and subtracts. A call without a name counts as having an empty one.
  int Reports(const std::string& name) const {
    int n = 0;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) n += call.args.value("name", "") == name ? 1 : 0;
    return n;
  }
  // Lets the menu queue reach the level-up pop-up.
  void ShowQueued() { StepSeconds(6); }
};

TEST_F(LeaguesTest, AGrantRaisesOneLevelAtMostAndCarriesTheRest) {
  OpenMenu();
  struct Case {
    int level, points, grant;
    int newLevel, newPoints;
    bool levelUp;
  };
  const Case cases[] = {
      {9, 90, 30, 10, 20, true},      // a super-hard win at the end of level 9
      {1, 50, 200, 2, 150, true},     // more than two levels' worth: one level, the rest kept
      {2, 150, 0, 3, 50, true},       // ... and the next grant raises the next one
      {50, 0, 1000, 50, 1000, false},  // the top level only counts points
      {1, 0, 99, 1, 99, false},
  };
  // A level costs 100 points. 90 + 30 = 120 gives level 10 with 20 left; 50 + 200 = 250 gives one
  // level with 150 left, although that is enough for another. The surplus waits for the next call,
  // and a grant of 0 is enough to use it: 150 becomes level 3 with 50.
  for (const Case& c : cases) {
    SetPlayer(c.level, c.points);
    const int reports = Reports("leagues_level_up");
    leagues()->AddExperiencePoints(c.grant, true);
    EXPECT_EQ(player().ExperienceLevel, c.newLevel) << c.level << "+" << c.points << "+" << c.grant;
    EXPECT_EQ(player().ExperiencePoints, c.newPoints) << c.level << "+" << c.points << "+" << c.grant;
    EXPECT_EQ(Reports("leagues_level_up") - reports, c.levelUp ? 1 : 0) << c.level;
  }
}

TEST_F(LeaguesTest, TheFirstV2MenuOfALevel34PlayerSetsTheLeagueUp) {
  SetPlayer(34, 0);
  OpenMenu();
  // Level 34 lands in league 3, just as level 10 lands in league 1 in the test without V2.
  EXPECT_EQ(player().CurrentLeagueIndex, 3);
  for (int league = 0; league < LeaguesManager::kLeagues; ++league) {
    // Gifts up to the player's league are stored as claimed, the higher ones as 0. The default of
    // -1 tells a key that was not written from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("LEAGUE_GIFT_CLAIMED_" + std::to_string(league), -1), league <= 3 ? 1 : 0) << league;
  }
  EXPECT_EQ(game().RankLeaderboard, 1000);
  auto end = engine::PrefDate::FromText(engine::Prefs::GetString(LeaguesManager::kWeeklyLBTime));
  ASSERT_TRUE(end.has_value());
  // The first period runs 96 hours from now; the tolerance of 0.01 hours allows 36 seconds for the
  // menu to open.
  EXPECT_NEAR((*end - engine::DeviceClock::Now()).TotalHours(), 96, 0.01);
  EXPECT_EQ(engine::Prefs::GetInt(LeaguesManager::kLeaguesV2Initialized), 1);
  // Once only: a later menu leaves the league as the league ends move it.
  player().CurrentLeagueIndex = 1;
  data->Save(player());
  OpenMenu();
  EXPECT_EQ(player().CurrentLeagueIndex, 1);
}

TEST_F(LeaguesTest, ALeagueTitleIsItsNameInItsTwoColourGradientAndMaterial) {
  OpenMenu();
  const engine::Color top{1, 0.8f, 0.2f, 1}, bottom{0.6f, 0.4f, 0.1f, 1};
  // Colours come in pairs, top then bottom, so league 2 reads entries 4 and 5. Materials have one
  // entry per league, so the same league reads entry 2 there.
  leagues()->LeaguesTextColors = {{}, {}, {}, {}, top, bottom};
  leagues()->LeaguesTextMaterials = {"", "", "GoldTitle", "", "", "", ""};
  engine::GameObject* go = engine::GameObject::Create("Title");
  auto* label = go->AddComponent<engine::Text>();
  leagues()->ApplyLeagueTitle(*label, 2);
  EXPECT_EQ(label->text(), "Gold_League");  // no translation table in this menu: the key shows
  EXPECT_TRUE(label->style().enableVertexGradient);
  EXPECT_EQ(label->style().fontMaterial, "GoldTitle");
  EXPECT_EQ(label->style().colorGradient, engine::Text::Style::Gradient::Vertical(top, bottom));
  EXPECT_EQ(label->style().colorGradient.topRight, top);
  EXPECT_EQ(label->style().colorGradient.bottomLeft, bottom);
}

// With leagues off the manager switches its own object off: the menu around it stays up and
// its pages still turn.
TEST_F(LeaguesTest, WithLeaguesOffTheMenuStaysUp) {
  ABTestManager::LeaguesConfig.Leagues = false;
  OpenMenu();
  StepSeconds(1);
  engine::GameObject* canvas = engine::Objects::Find(MenuScene::kCanvas);
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->activeInHierarchy());
  ASSERT_NE(BotBanner::Instance(), nullptr);
  BotBanner::Instance()->SetPage(1);
  StepSeconds(1);
  EXPECT_TRUE(canvas->activeInHierarchy());
}

// 90 + 30 passes 100, which makes level 10. Without V2 the league follows from the level, so a
// single grant reports both a level up and a league up.
TEST_F(LeaguesTest, WithoutV2ATenthLevelReportsALeagueUp) {
  ABTestManager::LeaguesConfig.LeaguesV2 = false;
  SetPlayer(9, 90);
  OpenMenu();
  leagues()->AddExperiencePoints(30, true);
  EXPECT_EQ(leagues()->GetCurrentLeague(), 1);
  EXPECT_EQ(Reports("leagues_rank_up"), 1);
  EXPECT_EQ(Reports("leagues_level_up"), 1);
}

TEST_F(LeaguesTest, PointsWonInALevelFlyOnceInTheNextMenu) {
  OpenMenu();
  // The level scene's manager keeps its grants for the menu.
  engine::GameObject* level = engine::GameObject::Create("LevelLeagues");
  // Inactive before the component goes on, so IsGameScene can be set while the object is still
  // switched off.
  level->SetActive(false);
  auto* inGame = level->AddComponent<LeaguesManager>();
  inGame->IsGameScene = true;
  inGame->AddExperiencePoints(20);
  inGame->AddExperiencePoints(10);
  // Destroyed before the sum is read: the 20 and 10 points must be added up in the preferences,
  // since the object that received them is gone by the time the menu opens.
  engine::Objects::DestroyImmediate(level);
  EXPECT_EQ(engine::Prefs::GetInt(LeaguesManager::kInGameExperiencePoints), 30);
  OpenMenu();
  // The menu empties the stored sum as it takes it, which is what keeps a later menu from flying
  // the same points again.
  EXPECT_EQ(engine::Prefs::GetInt(LeaguesManager::kInGameExperiencePoints), 0);
  ASSERT_NE(panel(), nullptr);
  ASSERT_TRUE(panel()->XPNotificationText);
  EXPECT_EQ(panel()->XPNotificationText->text(), "+30");
}

TEST_F(LeaguesTest, LevelUpCoinsArePaidOnceAcrossAQuitAndAKill) {
  SetPlayer(3, 95);
  OpenMenu();
  ShowQueued();
  // Read after the queue has run, so that anything the opening menu does to the balance is already
  // in it.
  const int before = economy->GetCoins();
  // 95 + 10 = 105, so the player reaches level 4 with 5 points over.
  leagues()->AddExperiencePoints(10);
  // The debt is recorded by the grant itself, before the panel has been shown; that is why a quit
  // at this point loses nothing.
  EXPECT_EQ(LeaguesManager::LevelUpRewardsOwed(), 1);
  ShowQueued();
  ASSERT_TRUE(panel()->IsShown());
  EXPECT_EQ(panel()->LevelText->text(), "4");
  ASSERT_FALSE(panel()->LevelUpConfettis.empty());
  EXPECT_TRUE(panel()->LevelUpConfettis[0]->activeSelf());
  // The player quits before collecting: the next run shows the panel again.
  Restart();
  StartServices();
  OpenMenu();
  ShowQueued();
  ASSERT_TRUE(panel()->IsShown());
  // The dismissal runs here in the live run, which the next checks read; the loop then restarts
  // from each stored state it passed through. A state with the coins paid but the reward still
  // owed would show the panel and pay a second time.
  auto disks = KillPoints([&] { ASSERT_TRUE(LeaguesLevelUpPanel::Dismiss()); });
  EXPECT_EQ(economy->GetCoins(), before + LeaguesManager::kLevelUpCoins);
  EXPECT_EQ(LeaguesManager::LevelUpRewardsOwed(), 0);
  EXPECT_FALSE(panel()->IsShown());
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartFrom(*disk);
    ShowQueued();
    EXPECT_EQ(economy->GetCoins(), before + LeaguesManager::kLevelUpCoins);
    EXPECT_EQ(LeaguesManager::LevelUpRewardsOwed(), 0);
    EXPECT_FALSE(panel()->IsShown());
  }
}

TEST_F(LeaguesTest, AWatchedVideoDoublesTheLevelUpCoins) {
  // 99 + 1 is exactly 100, which already counts as a level gained.
  SetPlayer(1, 99);
  OpenMenu();
  ShowQueued();
  const int before = economy->GetCoins();
  leagues()->AddExperiencePoints(1);
  ShowQueued();
  ASSERT_TRUE(panel()->IsShown());
  panel()->OnRewardVideoWatched(true);
  StepSeconds(1.5);
  EXPECT_EQ(panel()->RewardText->text(), "+100");
  EXPECT_TRUE(panel()->LevelUpTapToCollectText->activeSelf());
  // The label shows the doubled amount beforehand, and the multiplier of 2 given here decides the
  // sum paid.
  panel()->ClaimReward(2);
  panel()->ClaimReward(2);  // a second tap pays nothing more
  EXPECT_EQ(economy->GetCoins(), before + 100);
}

TEST_F(LeaguesTest, CoinsByRankLeftOnTheLevelWonScreenArePaidOnceByTheNextMenu) {
  using Utils = LeagueLeaderboardUtils;
  // Marked as done, so that the opening menu skips the first-time set-up of league, rank and
  // period.
  engine::Prefs::SetInt(LeaguesManager::kLeaguesV2Initialized, 1);
  OpenMenu();
  ShowQueued();
  // A period settled at rank 150 in Bronze; the screen was left before the collect.
  Utils::ProcessLeagueEnd(0, 150, 12);
  ASSERT_EQ(Utils::CoinsOwed(), 15);
  const int before = economy->GetCoins();
  // Here the whole restart is the step under test, because the next menu pays these coins by
  // itself, with no tap to collect them.
  auto disks = KillPoints([&] {
    Restart();
    StartServices();
    OpenMenu();
  });
  EXPECT_EQ(economy->GetCoins(), before + 15);
  EXPECT_EQ(Utils::CoinsOwed(), 0);
  OpenMenu();
  EXPECT_EQ(economy->GetCoins(), before + 15) << "once";
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    RestartFrom(*disk);
    // Checked straight after the restart, without running the queue: this payment does not wait
    // for a pop-up's turn.
    EXPECT_EQ(economy->GetCoins(), before + 15);
    EXPECT_EQ(Utils::CoinsOwed(), 0);
  }
}

}  // namespace
