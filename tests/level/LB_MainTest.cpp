/*
 * Follows the league leaderboard on the level-won screen from a win through the player's climb
 * and, when the period is over, through its settlement and rewards. Every test saves a period with
 * SetPeriod and then builds the screen with ShowScreen, in that order, because the screen works
 * from the saved records. After that, time is stepped past each delay and the rows, panels and
 * records are compared. The reward tests also restart from disk states collected while a reward is
 * granted, to see that it is given exactly once. The last tests use the leagues info panel that
 * belongs to the same screen.
 */
#include "level/LB_Main.h"

#include <gtest/gtest.h>

#include "data/PlayerData.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "menu/LeaguesUtils.h"
#include "level/LevelPass.h"
#include "level/LeaguesInfoPanel.h"
#include "level/RankUpPanelController.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Image.h"
#include "menu/MenuFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using Game::Scripts::Data::PlayerData;
using Utils = LeagueLeaderboardUtils;

// A level-won screen on a canvas beside the level scene's leagues manager, on the saved records.
class LB_MainTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Prefs::SetInt(LeaguesManager::kLeaguesV2Initialized, 1);
    Prefs::SetInt(Utils::kPastRankLeaderboard, 1000);
  }
  PlayerData& player() { return *DataManager::Get<PlayerData>(); }
  // The period: league, rank and stars, `hoursLeft` to its end (negative: over).
  void SetPeriod(int league, int rank, int score, double hoursLeft) {
    player().CurrentLeagueIndex = league;
    data->Save(player());
    game().RankLeaderboard = rank;
    data->Save(game());
    // The stars and the end time are kept in the preferences, the league and the rank in data
    // records, so both stores have to be written to describe one period.
    Prefs::SetInt(Utils::kScore, score);
    // The end is stored as an absolute time: with hoursLeft at -1 it lies one hour before the
    // device's present time.
    Prefs::SetString(Utils::kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(hoursLeft)));
    Prefs::Save();
  }
  LB_Main& ShowScreen() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* leagues = GameObject::Create("Leagues")->AddComponent<LeaguesManager>();
    // Set before the first Step, so the flag is in place when the manager begins to run.
    leagues->IsGameScene = true;
    GameObject* screen = LevelPass::Make(canvas, "LevelWon", "Level 4");
    Step();
    LevelPass* pass = screen->GetComponent<LevelPass>();
    EXPECT_NE(pass, nullptr);
    return *pass->leaderboard;
  }
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
};

TEST_F(LB_MainTest, TheClimbStarts3sAfterTheScreenAndLasts4AndAHalfTo6s) {
  SetPeriod(0, 1000, 10, 24);
  LB_Main& lb = ShowScreen();
  StepSeconds(0.05);
  const auto& move = lb.move();
  ASSERT_GT(move.pastRank, move.newRank);
  const int k = move.pastRank - move.newRank;
  // One row for each of the k places climbed, plus the fixed numbers of rows below the player and
  // above the target.
  EXPECT_EQ(static_cast<int>(lb.rows().size()), LB_Main::kRowsBelow + k + LB_Main::kRowsAboveExtra);
  EXPECT_EQ(lb.playerRow()->rank(), move.pastRank);
  EXPECT_EQ(lb.playerRow()->score(), 10);
  // 0.05 + 2.9 is 2.95 s, just short of the 3 s wait; the 0.1 s that follows crosses it.
  StepSeconds(2.9);
  EXPECT_EQ(lb.climbs(), 0) << "the climb waits 3 s";
  StepSeconds(0.1);
  ASSERT_TRUE(lb.climbing());
  double climbed = 0;
  // The limit of 10 s makes a climb that never ends fail the range checks below instead of hanging
  // the test.
  while (lb.climbing() && climbed < 10) {
    StepSeconds(0.05);
    climbed += 0.05;
  }
  // The slack of 0.1 s covers the 0.05 s steps and the part of the climb that ran before the loop
  // began to count. lastClimbSeconds is held to the exact range.
  EXPECT_GE(climbed, 4.5 - 0.1);
  EXPECT_LE(climbed, 6.0 + 0.1);
  EXPECT_GE(lb.lastClimbSeconds(), 4.5);
  EXPECT_LE(lb.lastClimbSeconds(), 6.0);
  EXPECT_EQ(lb.playerRow()->rank(), move.newRank);
  EXPECT_EQ(lb.playerRow()->score(), 11);
  int passed = 0;
  for (const auto& row : lb.rows()) {
    const int r = row->rank();
    // A passed row drops one place. In a climb from 1000 to 950, for example, the row at 950
    // becomes 951 and the one at 999 becomes 1000, which makes 50 rows. Rows with an empty name
    // are not counted.
    if (r > move.newRank && r <= move.pastRank + 1 && row->name() != "") ++passed;
    EXPECT_NE(r, move.newRank) << "the player holds that rank now";
  }
  EXPECT_GE(passed, k);
  EXPECT_EQ(game().RankLeaderboard, move.newRank);
}

TEST_F(LB_MainTest, NearTheTopTheRowsStopAtTheFirstPlaceAndThePodiumHides) {
  SetPeriod(0, 5, 30, 24);
  LB_Main& lb = ShowScreen();
  StepSeconds(0.05);
  EXPECT_LE(lb.move().newRank, 3);
  for (const auto& row : lb.rows()) EXPECT_GE(row->rank(), 1);
  EXPECT_FALSE(lb.PodiumParent->activeSelf());
  // At rank 1 every row moves up after the climb.
  StepSeconds(3 + 6.5);
  // 9.55 s have gone by, more than the 3 s wait and the longest climb of 6 s together.
  EXPECT_FALSE(lb.climbing());
}

TEST_F(LB_MainTest, AWinAfterTheEndSettles4sLaterAndTheCoinsArePaidOnceAcrossAKill) {
  Prefs::SetInt(Utils::GiftKey(1), 1);  // Silver's gift came before: the ended panel with coins
  SetPeriod(0, 300, 40, -1);
  LB_Main& lb = ShowScreen();
  StepSeconds(0.05);
  EXPECT_TRUE(lb.move().periodOver);
  EXPECT_EQ(lb.move().pastRank, 300) << "no push-back after the end";
  EXPECT_EQ(Text(lb.TimerTexts[0]), "Ended");
  // This reaches 3.95 s and the next step 4.05 s, on either side of the 4 s delay.
  StepSeconds(3.9);
  EXPECT_FALSE(lb.settled());
  StepSeconds(0.1);
  ASSERT_TRUE(lb.settled());
  const auto& s = lb.settlement();
  EXPECT_EQ(s.rank, lb.move().newRank);
  EXPECT_EQ(s.stars, 41);
  EXPECT_FALSE(s.leagueUp);
  // The climb is not scripted here, so the expected coins are worked out from the settled rank.
  // The check for more than zero keeps the payment checks below from passing on nothing.
  const int coins = LeaguesManager::GetCoinsLeagueReward(s.rank);
  ASSERT_GT(coins, 0);
  EXPECT_EQ(s.coins, coins);
  EXPECT_TRUE(lb.LeagueEndedPanel->activeSelf());
  EXPECT_EQ(player().CurrentLeagueIndex, s.newLeague);
  EXPECT_EQ(game().RankLeaderboard, 1000) << "the next period starts at once";
  // Settling only records the coins as owed. They reach the balance when the button is pressed,
  // and the saved debt lets a restart finish the payment.
  EXPECT_EQ(Utils::CoinsOwed(), coins);
  const int before = economy->GetCoins();
  auto disks = KillPoints([&] { lb.OnNextButtonPressed(); });
  EXPECT_EQ(economy->GetCoins(), before + coins);
  EXPECT_EQ(Utils::CoinsOwed(), 0);
  EXPECT_FALSE(lb.LeagueEndedPanel->activeSelf());
  // Without any disk state the loop below would check nothing.
  ASSERT_FALSE(disks.empty());
  for (const auto& disk : disks) {
    // After a restart only the economy and the saved values are read; lb belonged to the scene
    // before it. Whether the kill came before or after the payment, the balance must end at one
    // payment and the debt at 0.
    RestartFrom(*disk);
    StepSeconds(1);
    EXPECT_EQ(economy->GetCoins(), before + coins);
    EXPECT_EQ(Utils::CoinsOwed(), 0);
  }
}

TEST_F(LB_MainTest, AFirstPromotionOpensTheLeagueUpPanelAndItsGiftIsMarkedWhenGranted) {
  SetPeriod(0, 150, 40, -1);
  LB_Main& lb = ShowScreen();
  // The win's climb is scripted: 1.2 x 50 places from 150 lands on 90, inside Bronze's 100.
  engine::Random::Script({1.2, 1.0, 1.0});
  StepSeconds(4.1);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  EXPECT_EQ(lb.move().newRank, 90);
  ASSERT_TRUE(lb.settled());
  ASSERT_TRUE(lb.settlement().leagueUp);
  EXPECT_TRUE(lb.LeagueUpPanel->activeSelf());
  EXPECT_FALSE(lb.LeagueEndedPanel->activeSelf());
  EXPECT_EQ(Utils::CoinsOwed(), 0) << "no coins by rank with a league-up";
  EXPECT_EQ(player().CurrentLeagueIndex, 1);
  EXPECT_FALSE(Utils::GiftClaimed(1));
  // The rank-up: Bronze empties while Silver fills, then the banner and the title turn Silver.
  ASSERT_NE(lb.RankUp.Get(), nullptr);
  EXPECT_EQ(lb.RankUp->shownLeague(), 0) << "the league left first";
  EXPECT_FLOAT_EQ(lb.RankUp->LeagueIcon->fillAmount(), 1);
  EXPECT_FLOAT_EQ(lb.RankUp->NextLeagueIcon->fillAmount(), 0);
  StepSeconds(1.6);
  EXPECT_EQ(lb.RankUp->shownLeague(), 1);
  EXPECT_NEAR(lb.RankUp->LeagueIcon->fillAmount(), 0, 0.01);
  EXPECT_NEAR(lb.RankUp->NextLeagueIcon->fillAmount(), 1, 0.01);
  EXPECT_EQ(lb.LeagueUpLeagueText->text(), LeaguesManager::Instance()->GetLeagueName(1, true));
  // The background scrolls a full tile every 16 s.
  StepSeconds(2.4);
  // 1.6 + 2.4 is 4 s, a quarter of the 16 s scroll. The tolerance takes in the little time the
  // panel was open before.
  EXPECT_NEAR(lb.leagueUpBackgroundOffset(), 0.25, 0.02);
  const int before = economy->GetCoins();
  auto disks = KillPoints([&] { lb.ClaimLeagueUpGift(); });
  EXPECT_EQ(economy->GetCoins(), before + 50);
  EXPECT_TRUE(Utils::GiftClaimed(1));
  EXPECT_FALSE(lb.LeagueUpPanel->activeSelf());
  for (const auto& disk : disks) {
    // No time is stepped here: the coins and the claimed mark must already be together in each
    // saved state, and a second claim returns false and pays nothing.
    RestartFrom(*disk);
    EXPECT_EQ(economy->GetCoins(), before + 50);
    EXPECT_TRUE(Utils::GiftClaimed(1));
    EXPECT_FALSE(LeaguesUtils::ClaimLeagueUpGift(1)) << "never twice";
    EXPECT_EQ(economy->GetCoins(), before + 50);
  }
}

TEST_F(LB_MainTest, TheDoublingAfterTheSettlingImprovesTheNewPeriodsRank) {
  Prefs::SetInt(Utils::GiftKey(1), 1);
  SetPeriod(0, 300, 40, -1);
  LB_Main& lb = ShowScreen();
  StepSeconds(4.1);
  ASSERT_TRUE(lb.settled());
  lb.InitLeaderDataX2();
  StepSeconds(6);  // it waits for the climb to end
  // The doubled win gains 45 places, 1000 to 955. The score of 1 also belongs to the new period;
  // the 41 stars of the ended one do not carry over.
  EXPECT_EQ(game().RankLeaderboard, 955) << "from the new period's 1000, not the ended rank";
  EXPECT_EQ(Prefs::GetInt(Utils::kScore), 1);
}

}  // namespace

namespace {

using engine::Prefs;
using Utils = LeagueLeaderboardUtils;

// Shares the fixture because the panel is reached through LB_Main. The tests of the base suite are
// not run again, since TEST_F ties each test to its own class.
class LeaguesInfoPanelTest : public LB_MainTest {};

TEST_F(LeaguesInfoPanelTest, TheLadderClimbsOntoTheLeagueAndMarksTheGiftsStillToEarn) {
  Prefs::SetInt(Utils::GiftKey(1), 1);
  SetPeriod(2, 400, 10, 24);  // Gold, Silver's gift taken
  LB_Main& lb = ShowScreen();
  ASSERT_NE(lb.InfoPanel.Get(), nullptr);
  LeaguesInfoPanel& panel = *lb.InfoPanel;
  EXPECT_FALSE(panel.shown());
  panel.ToggleLeaguesInfoPanel(true);
  ASSERT_TRUE(panel.shown());
  EXPECT_TRUE(panel.InfoPanelDescriptions[2]->activeSelf());
  EXPECT_TRUE(panel.InfoPanelDescriptions[3]->activeSelf());
  for (int i = 0; i < LeaguesManager::kLeagues; ++i) {
    const size_t k = static_cast<size_t>(i);
    EXPECT_EQ(panel.UnlockBadgesV2[k]->activeSelf(), i > 2) << i;
    EXPECT_FALSE(panel.UnlockBadges[k]->activeSelf()) << i;
    EXPECT_EQ(panel.GiftInfoButtons[k]->activeSelf(), i >= 2) << "gifts not taken, league " << i;
    // Only Bronze, index 0, is checked at first. Silver's check waits until the indicator has
    // arrived, so it is tested after the time step below.
    EXPECT_EQ(panel.CheckBadges[k]->activeSelf(), i < 1) << i;
  }
  // Read before time is stepped, so it is the indicator's position before the climb.
  const float start = panel.HighlightIndicator->transform().localPosition().y;
  StepSeconds(1.05);
  const float end = panel.HighlightIndicator->transform().localPosition().y;
  EXPECT_NEAR(end - start, LeaguesInfoPanel::kStep, 0.5f) << "one step up, onto Gold";
  EXPECT_TRUE(panel.CheckBadges[1]->activeSelf()) << "Silver is checked on arrival";
  EXPECT_FALSE(panel.storedGiftClaimed());
  panel.ToggleLeaguesInfoPanel(false);
  EXPECT_FALSE(panel.shown());
}

TEST_F(LeaguesInfoPanelTest, TheGiftBubbleFitsWhatTheGiftHolds) {
  struct Case {
    int league;
    std::string amount, coins;
    bool item, hasCoins;
    float width;
  };
  // The width is 64 plus 128 for each kind of reward: 320 with item and coins, 192 with the item
  // alone. The case without coins stands between two with coins, so the coin part has to hide and
  // then show again.
  const Case cases[] = {{1, "x2", "50", true, true, 64 + 2 * 128},
                        {3, "x2", "0", true, false, 64 + 128},
                        {5, "x2", "200", true, true, 64 + 2 * 128}};
  SetPeriod(0, 400, 10, 24);
  LB_Main& lb = ShowScreen();
  LeaguesInfoPanel& panel = *lb.InfoPanel;
  panel.ToggleLeaguesInfoPanel(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league);
    panel.ShowGiftInfo(c.league);
    EXPECT_TRUE(panel.GiftInfoPanel->activeSelf());
    EXPECT_EQ(panel.InfoRewardText->text(), c.amount);
    EXPECT_EQ(panel.InfoRewardCoinsText->text(), c.coins);
    EXPECT_EQ(panel.RewardParents[0]->activeSelf(), c.item);
    EXPECT_EQ(panel.RewardParents[1]->activeSelf(), c.hasCoins);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel.RewardInfoBubble.Get())->sizeDelta().x, c.width);
  }
  // Read after the loop, so this is the icon for league 5.
  EXPECT_EQ(panel.InfoRewardIcon->sprite(), "SkipitsTealBox");
}

}  // namespace
