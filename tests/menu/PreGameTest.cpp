/*
 * Drives the pre-game pop-up, its booster stock and the streak's timed boosters through the real
 * menu and level scenes. A test first sets the last cleared level and the preferences it depends
 * on, then loads the scene and steps frames until the result can be read. Selection and stock are
 * reached through static PreGameSelecter calls, so they can be set before a pop-up exists and
 * checked after it has closed, which is how a choice made in the menu reaches the level.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "level/CreatRandomLevel.h"
#include "level/PreGamePopup.h"
#include "level/PreGameSelecter.h"
#include "level/StreakManager.h"
#include "menu/BotBanner.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"

using engine::GameObject;
using engine::Prefs;

namespace {

class PreGameTest : public MenuFixture {
 protected:
  // The Modes object is kept across scene loads because the tests change scenes repeatedly while
  // `modes` stays a plain pointer to its component. The difficulty lists are cleared after a frame
  // has run, so whatever the component does in that first frame cannot leave a hard level behind.
  void SetUp() override {
    MenuFixture::SetUp();
    ABTestManager::GlobalConfig2.PreBoostersv2 = true;
    GameObject* kept = GameObject::Create("Modes");
    engine::Objects::DontDestroyOnLoad(kept);
    modes = kept->AddComponent<CreatRandomLevel>();
    Step();
    modes->hard.clear();
    modes->superHard.clear();
    modes->maxLevel = 1000;
  }
  // The menu at `lastCleared` with the pop-up opened by the play button's flow.
  PreGameSelecter& Open(int lastCleared) {
    // The last cleared level goes into both the game data and the kLevelSafe preference, and
    // before OpenMenu, so the menu starts with the two in agreement.
    game().Level = lastCleared;
    Prefs::SetInt(MenuManager::kLevelSafe, lastCleared);
    StoreLives(5);
    OpenMenu();
    PreGamePopup::Instance()->OpenPopup(engine::Callback<>::Closure([this] { ++started; }));
    Step();
    return *Selecter();
  }
  static PreGameSelecter* Selecter() { return engine::Objects::FindObjectOfType<PreGameSelecter>(); }
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  // The name must belong to a child of the booster's row, as the result of Find is used unchecked.
  static GameObject* Part(PreGameSelecter& s, int i, const char* name) {
    return s.Boosters[i]->transform().Find(name)->gameObject();
  }
  static bool Click(const engine::Ref<GameObject>& go) { return go->GetComponent<engine::Button>()->Click(); }

  CreatRandomLevel* modes = nullptr;
  // Counts how often the continuation handed to OpenPopup has run, over all calls of Open in one
  // test.
  int started = 0;
};

TEST_F(PreGameTest, TheVariantTagsAndLocksFollowTheNextLevel) {
  struct Row {
    const char* what;
    int lastCleared;
    bool hard, superHard, doubleRewards;
    const char* variant;
    const char* tag;
    // Tells whether the tag object outlives the opening; its text is compared only when it does.
    // An empty `tag` skips both checks.
    bool tagKept;
    bool open[3];
  } rows[] = {
      {"next level 110, a multiple of 5, draws whatever its difficulty", 109, true, false, false, "Draw", "", false,
       {true, false, false}},
      {"hard 106 with double rewards", 105, true, false, true, "Hard", "x6", true, {true, false, false}},
      {"hard 104, below the label level, loses its tag", 103, true, false, false, "Hard", "x3", false,
       {false, false, false}},
      {"super hard 112", 111, false, true, false, "SuperHard", "x5", true, {true, false, false}},
      {"next level 126: all three open", 125, false, false, false, "Normal", "", false, {true, true, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The lists hold the level about to be played, not the one cleared: with 105 cleared, 106 is
    // listed as hard and the label ends in 106.
    modes->hard = row.hard ? std::vector<int>{row.lastCleared + 1} : std::vector<int>{};
    modes->superHard = row.superHard ? std::vector<int>{row.lastCleared + 1} : std::vector<int>{};
    if (row.doubleRewards) economy->SetX2Rewards(30);
    PreGameSelecter& s = Open(row.lastCleared);
    ASSERT_TRUE(s.Selected_Poupup);
    EXPECT_EQ(s.Selected_Poupup->name(), row.variant);
    EXPECT_TRUE(Shown(s.Selected_Poupup));
    EXPECT_TRUE(s.BoostersCont->transform().IsChildOf(&s.Selected_Poupup->transform())) << "the rows move with it";
    EXPECT_EQ(s.levelTexts[0]->text(), "AB_EPISODE_RACE_11 " + std::to_string(row.lastCleared + 1));
    if (*row.tag) {
      engine::Text* tag = row.superHard ? s.SHard_xTagText.Get() : s.Hard_xTagText.Get();
      if (row.tagKept) {
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->text(), row.tag);
      }
      // A frame passes before the reference is tested, so a tag removed during the opening is gone
      // by then.
      Step();
      EXPECT_EQ(static_cast<bool>(row.superHard ? s.tagDuble2 : s.tagDuble), row.tagKept);
    }
    // Each slot shows either its open or its locked object, never both. In these rows none is open
    // at 104, the first from 106, and all three at 126.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown(s.Boosters[i]), row.open[i]) << "booster " << i;
      EXPECT_EQ(Shown(s.BoostersLocked[i]), !row.open[i]) << "booster " << i;
    }
    // The rows share one economy, so double rewards and their timer are removed here; otherwise
    // the hard row at 104 would inherit them from the one at 106.
    economy->SetX2Rewards(0);
    Prefs::DeleteKey(EconomyManager::kX2RewardsTimer);
  }
}

// The stock must read 3 after the second opening as well; a gift repeated on each opening would
// make it 6.
TEST_F(PreGameTest, TheFirstOpeningGivesThreeOfEachOnce) {
  Open(130);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PreGameSelecter::Stock(i), 3);
  PreGamePopup::Instance()->ExitPopup();
  Step();
  Open(130);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PreGameSelecter::Stock(i), 3) << "no second gift";
}

// The steps build on each other: the first opening's gift supplies the stock, the purchase leaves
// 500 coins for the failed one, and the booster it selected is still selected when play is
// pressed.
TEST_F(PreGameTest, SelectionBuyingAndPlay) {
  PreGameSelecter& s = Open(130);
  // A click selects and a second click deselects; the selection is a preference.
  ASSERT_TRUE(Click(s.Boosters[0]));
  EXPECT_TRUE(PreGameSelecter::IsSelected(0));
  EXPECT_TRUE(Part(s, 0, "Selected")->activeSelf());
  ASSERT_TRUE(Click(s.Boosters[0]));
  EXPECT_FALSE(PreGameSelecter::IsSelected(0));
  // The count is still 3 after selecting and deselecting, so a selection by itself takes nothing
  // from the stock.
  EXPECT_EQ(Part(s, 0, "Not")->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(), "3");

  // No bombs: the click opens the purchase; 1000 coins buy 3, selected 0.4 s after the redraw.
  PreGameSelecter::AddStock(1, -3);
  // AddStock changed the number from outside the pop-up, so the row is redrawn before its plus
  // sign is checked.
  s.BoostersUpdate();
  EXPECT_TRUE(Part(s, 1, "Plu")->activeSelf());
  ASSERT_TRUE(Click(s.Boosters[1]));
  EXPECT_TRUE(Shown(s.buyBoosters[1]));
  EXPECT_FALSE(Shown(s.Selected_Poupup));
  // SetCoinsNoTrack takes a difference, not a balance: adding 1500 minus the present coins gives
  // exactly 1500, whatever was there before.
  economy->SetCoinsNoTrack(1500 - economy->GetCoins());
  // The log is emptied so that the count below covers the purchase alone.
  engine::Log::Clear();
  s.BuyBooster(1);
  EXPECT_EQ(engine::Log::Count("EconomyData saved to NakamaStorage"), 1) << "the coins and the boosters in one write";
  EXPECT_EQ(economy->GetCoins(), 500);
  EXPECT_EQ(PreGameSelecter::Stock(1), 3);
  EXPECT_TRUE(Shown(s.Selected_Poupup));
  EXPECT_FALSE(PreGameSelecter::IsSelected(1));
  // Just past the 0.4 s delay, the preference is set; the row's own mark is checked only after a
  // further 0.35 s.
  StepSeconds(0.45);
  EXPECT_TRUE(PreGameSelecter::IsSelected(1)) << "the bought booster arrives selected";
  StepSeconds(0.35);
  EXPECT_TRUE(Part(s, 1, "Selected")->activeSelf());

  // Too few coins: the shop opens, the pop-up closes, nothing is spent.
  PreGameSelecter::AddStock(2, -3);
  s.OpenBuyBoosters(2);
  s.BuyBooster(2);
  StepSeconds(1);
  EXPECT_EQ(economy->GetCoins(), 500);
  EXPECT_EQ(PreGameSelecter::Stock(2), 0);
  EXPECT_EQ(Selecter(), nullptr);
  EXPECT_EQ(BotBanner::Instance()->currentPage, BotBanner::Shop);

  // Play runs the continuation; the selection stays for the level start.
  PreGameSelecter& again = Open(130);
  ASSERT_TRUE(engine::Objects::Find(PreGamePopup::kPlayButton)->GetComponent<engine::Button>()->Click());
  EXPECT_EQ(started, 1);
  (void)again;
  // The selection made by the purchase has outlasted the shop, a fresh menu and the play button.
  EXPECT_TRUE(PreGameSelecter::IsSelected(1));
}

TEST_F(PreGameTest, AnUnlimitedBoosterClearsItsSelectionAndShowsItsCountdown) {
  PreGameSelecter& s = Open(130);
  // Selected before the unlimited time is added, so that the redraw has a selection to clear.
  PreGameSelecter::SetSelected(0, true);
  economy->AddPreGameRocket_inf(90);
  s.BoostersUpdate();
  EXPECT_FALSE(PreGameSelecter::IsSelected(0));
  EXPECT_TRUE(Shown(s.Boosters_inf[0]));
  EXPECT_FALSE(s.Boosters_inf_text[0]->text().empty());
  s.BoosterClicked(0);
  EXPECT_FALSE(PreGameSelecter::IsSelected(0)) << "a click on an unlimited booster is ignored";
}

TEST_F(PreGameTest, ThePlayButtonOpensThePopUpFromItsStartLevelAndItsPlayStartsTheLevel) {
  game().Level = 130;
  Prefs::SetInt(MenuManager::kLevelSafe, 130);
  StoreLives(5);
  OpenMenu();
  // This goes through the menu's own button instead of calling OpenPopup as Open does. The first
  // press only shows the pop-up; the pop-up's play button is what takes the life, 5 to 4, and
  // loads the level.
  ASSERT_TRUE(PlayButton()->Click());
  Step();
  ASSERT_NE(Selecter(), nullptr);
  EXPECT_FALSE(InLevel());
  ASSERT_TRUE(engine::Objects::Find(PreGamePopup::kPlayButton)->GetComponent<engine::Button>()->Click());
  EXPECT_EQ(LivesButton::StoredLives(), 4) << "the life is spent as the level starts";
  EXPECT_TRUE(app().StepUntil([this] { return InLevel(); }, 2));
}

// The level scene's streak and pre-game boosters, at their times after the scene started.
TEST_F(PreGameTest, StreakAndPreGameBoostersLandOnSchedule) {
  struct Row {
    const char* what;
    int dots;
    bool selectRocket, selectBomb, unlimitedBomb;
    // Seconds and name of each landing, in order. With counter 5 the streak's boosters come 1.25 s
    // apart (4.75, 6.0, 7.25) and the selected rocket follows at 8.35; with no streak the two
    // selected ones land at 3.1 and 4.85.
    std::vector<std::pair<double, std::string>> expected;
  } rows[] = {
      {"no streak: the selection from 3.1 s", 0, true, true, false,
       {{3.1, "pregame_rocket"}, {4.85, "pregame_bomb"}}},
      {"counter 2: banner only, the first pre-game booster at 4.6 s", 2, true, false, false,
       {{4.6, "pregame_rocket"}}},
      {"counter 5: two bombs and a rocket, then the selection", 5, true, false, false,
       {{4.75, "bomb"}, {6.0, "bomb"}, {7.25, "rocket"}, {8.35, "pregame_rocket"}}},
      {"counter 3: one bomb", 3, false, false, false, {{4.75, "bomb"}}},
      {"an unlimited bomb lands unselected and costs nothing", 0, false, false, true, {{3.1, "pregame_bomb"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Prefs::SetInt(StreakManager::kForceStreak, 1);
    Prefs::SetInt(StreakManager::kStreakDots, row.dots);
    // A start one hour ago lies inside the 5-hour window, so the counter set above is still valid
    // when the level loads.
    Prefs::SetString(StreakManager::kFeatureStartDate,
                     engine::PrefDate::ToText(engine::DeviceClock::Now() - engine::TimeSpan::FromHours(1)));
    PreGameSelecter::SetSelected(0, row.selectRocket);
    PreGameSelecter::SetSelected(1, row.selectBomb);
    // Brings the stock to exactly 3 whatever the row before spent, since AddStock takes a
    // difference.
    PreGameSelecter::AddStock(0, 3 - PreGameSelecter::Stock(0));
    PreGameSelecter::AddStock(1, 3 - PreGameSelecter::Stock(1));
    // Removed for every row, so that only a row asking for it has an unlimited bomb.
    Prefs::DeleteKey(EconomyManager::kPreGameBoomInf);
    if (row.unlimitedBomb) economy->AddPreGameBoom_inf(60);
    game().Level = 130;
    engine::Scenes::LoadAsync(GameScenes::kLevelScene);
    ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2));
    StreakManager* streak = nullptr;
    // The search can return several streak managers; the one marked GameScene belongs to the level
    // and records the landings.
    for (StreakManager* s : engine::Objects::FindObjectsOfType<StreakManager>()) {
      if (s->GameScene) streak = s;
    }
    ASSERT_NE(streak, nullptr);
    // Long enough for the latest expected landing, at 8.35 s, and for any unexpected one shortly
    // after to show up in the count.
    StepSeconds(9.5);
    std::string placed;
    for (const auto& p : streak->placed) placed += p.what + "@" + std::to_string(p.at) + " ";
    ASSERT_EQ(streak->placed.size(), row.expected.size()) << placed;
    for (size_t i = 0; i < row.expected.size(); ++i) {
      EXPECT_NEAR(streak->placed[i].at, row.expected[i].first, 0.05) << i;
      EXPECT_EQ(streak->placed[i].what, row.expected[i].second) << i;
    }
    EXPECT_FALSE(PreGameSelecter::IsSelected(0)) << "a fired selection is spent";
    // A selected booster is paid for when it lands, 3 to 2; unselected and unlimited ones leave 3.
    EXPECT_EQ(PreGameSelecter::Stock(0), row.selectRocket ? 2 : 3);
    EXPECT_EQ(PreGameSelecter::Stock(1), row.selectBomb ? 2 : 3) << "an unlimited one costs no stock";
    EXPECT_EQ(Prefs::GetInt(StreakManager::kStreakDots), row.dots) << "using the boosters keeps the counter";
    OpenMenu();  // the level scene and its streak are gone before the next row
  }
}

// Six hours is past the 5-hour window, so entering the level must both clear the counter of 4 and
// write a new start date. The streak test above starts one hour ago and keeps its counter.
TEST_F(PreGameTest, AnEndedWindowStartsAgainWithTheCounterCleared) {
  Prefs::SetInt(StreakManager::kForceStreak, 1);
  Prefs::SetInt(StreakManager::kStreakDots, 4);
  Prefs::SetString(StreakManager::kFeatureStartDate,
                   engine::PrefDate::ToText(engine::DeviceClock::Now() - engine::TimeSpan::FromHours(6)));
  game().Level = 130;
  engine::Scenes::LoadAsync(GameScenes::kLevelScene);
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 2));
  Step(2);
  EXPECT_EQ(Prefs::GetInt(StreakManager::kStreakDots), 0);
  auto start = engine::PrefDate::FromText(Prefs::GetString(StreakManager::kFeatureStartDate));
  // The stored text must parse before the date is dereferenced below.
  ASSERT_TRUE(start);
  EXPECT_LT((engine::DeviceClock::Now() - *start).TotalSeconds(), 5) << "a new 5-hour window from now";
}

// The meter is full at 5, and a counter beyond that, such as 7, gives an empty meter, not a full
// one. Timer fields are padded to two digits.
TEST_F(PreGameTest, TheMeterShowsTheCounter) {
  EXPECT_FLOAT_EQ(StreakManager::FillFor(1), 0.175f);
  EXPECT_FLOAT_EQ(StreakManager::FillFor(5), 1.0f);
  EXPECT_FLOAT_EQ(StreakManager::FillFor(7), 0.0f);
  EXPECT_EQ(StreakManager::AdjustTimerField(7), "07");
  EXPECT_EQ(StreakManager::AdjustTimerField(12), "12");
}

}  // namespace
