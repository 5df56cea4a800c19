/*
 * Plays the two menu rewards that won levels lead to, the gift meter and the level chest, and
 * compares the wallet before and after. A test stores what a finished level would leave in the
 * preferences, opens the menu, lets time pass and then opens and collects what appears. Both
 * rewards are credited before the player collects them, so amounts are checked while the pop-up or
 * chest is still showing. The gift and the cards depend on the next level, on flags that mark a
 * booster's first gift, and otherwise on the seeded random generator. Restarts and simulated kills
 * check that nothing is paid twice.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "menu/ChestManager.h"
#include "menu/Gift_Button.h"
#include "menu/GrantJournal.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"
#include "menu/MenuSequence.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"

using engine::Prefs;

namespace {

// Amounts of the four things a gift can pay, used both for a balance and for a difference between
// two. The defaulted comparison lets one EXPECT_EQ check all four, so an unexpected extra booster
// fails as well.
struct Boosters {
  int coins = 0, bombs = 0, rockets = 0, shuffles = 0;
  bool operator==(const Boosters&) const = default;
};
// The test framework uses this operator to print both sides when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Boosters& b) {
  return out << "{" << b.coins << " coins, " << b.bombs << " bombs, " << b.rockets << " rockets, " << b.shuffles
             << " shuffles}";
}

class GiftMeterTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    ABTestManager::GlobalConfig2.NoSagaStart = 0;  // past the onboarding layout
  }
  Boosters Now() const {
    return {economy->GetCoins(), economy->GetBoom(), economy->GetRocket(), economy->GetShuffle()};
  }
  // Works on differences, so the tests do not depend on what the wallet holds at the start. A loss
  // would come out negative.
  Boosters Since(const Boosters& start) const {
    Boosters now = Now();
    return {now.coins - start.coins, now.bombs - start.bombs, now.rockets - start.rockets, now.shuffles - start.shuffles};
  }
  // Looked up afresh on each call, because every opened menu has its own meter. The `true` matters
  // for a full meter: it is inactive by then and the tests still need to read it. Gives null when
  // the home page has no left HUD.
  Gift_Button* Meter() const {
    engine::GameObject* hud = engine::Objects::Find("MenuCanvas/Pages/Content/HomePage/LeftHud");
    return hud ? hud->GetComponentInChildren<Gift_Button>(true) : nullptr;
  }
  RewardPopup* Popup() const { return engine::Objects::FindObjectOfType<RewardPopup>(); }
  // What a won level leaves for the menu.
  void WinALevel() {
    // The menu turns this flag into a point as it opens, so it has to be written first.
    Prefs::SetInt(Gift_Button::kGive1Gift, 1);
    OpenMenu();
  }
};

TEST_F(GiftMeterTest, TenWonLevelsFillTheMeterAndPayAGiftThroughTheQueue) {
  game().Level = 24;  // the next level is 25
  const Boosters start = Now();
  for (int win = 1; win <= 9; ++win) {
    SCOPED_TRACE(win);
    WinALevel();
    ASSERT_TRUE(Meter());
    EXPECT_EQ(Prefs::GetInt(Gift_Button::kGiftPoints), win) << "counted as the menu opens";
    StepSeconds(3);
    // The bar does not use the whole image: the checks further down put it at 0.15 when empty and
    // 0.85 when full.
    EXPECT_NEAR(Meter()->FillImage->fillAmount(), Gift_Button::FillFor(win), 1e-4);
    EXPECT_TRUE(MenuSequence::Instance()->ActionsEff.empty()) << "the flight's effect is removed";
    EXPECT_FALSE(Popup());
  }
  OpenMenu();  // no new win: no point
  StepSeconds(3);
  EXPECT_EQ(Prefs::GetInt(Gift_Button::kGiftPoints), 9);

  WinALevel();
  StepSeconds(3);
  EXPECT_NEAR(Meter()->FillImage->fillAmount(), 0.85f, 1e-4);
  EXPECT_FALSE(Meter()->gameObject()->activeSelf()) << "the full meter gives way to its gift";
  ASSERT_TRUE(Popup()) << "the gift pop-up shows";
  // The points are spent by the time the gift shows; the default of -1 proves that a 0 was really
  // stored.
  EXPECT_EQ(Prefs::GetInt(Gift_Button::kGiftPoints, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Gift_Button::kFirstRocketCounter), 1);
  // With 25 as the next level and no rocket gift before, the gift is 30 coins, 1 bomb and 3
  // rockets. The video then adds the same again, which gives 60, 2 and 6.
  EXPECT_EQ(Since(start), (Boosters{30, 1, 3, 0})) << "credited before it is shown";
  EXPECT_FALSE(MenuSequence::Instance()->ActionsEff.empty()) << "the effect lasts until the gift is collected";
  Popup()->OpenGift();
  StepSeconds(1.6);
  Popup()->OpenRV(Popup()->RV.Get());
  Step(3);
  EXPECT_EQ(Since(start), (Boosters{60, 2, 6, 0})) << "the video doubles the whole gift";
  Popup()->CollectRewards();
  StepSeconds(2.5);
  EXPECT_TRUE(MenuSequence::Instance()->ActionsEff.empty());
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  // Collecting closes the pop-up and adds nothing to what was already credited.
  EXPECT_EQ(Since(start), (Boosters{60, 2, 6, 0}));

  OpenMenu();  // a new menu starts empty
  StepSeconds(3);
  EXPECT_TRUE(Meter()->gameObject()->activeSelf());
  EXPECT_NEAR(Meter()->FillImage->fillAmount(), 0.15f, 1e-4);
}

TEST_F(GiftMeterTest, AFullMeterLeftByAClosedRunPaysOnce) {
  // The tenth point was counted, the run ended during its flight.
  Prefs::SetInt(Gift_Button::kGiftPoints, 10);
  // No win is waiting, so the gift has to come from the ten stored points alone.
  Prefs::SetInt(Gift_Button::kGive1Gift, 0);
  const Boosters start = Now();
  OpenMenu();
  StepSeconds(3);
  ASSERT_TRUE(Popup());
  EXPECT_EQ(Since(start), (Boosters{30, 3, 0, 0}));
  Popup()->OpenGift();
  StepSeconds(1);
  Popup()->CollectRewards();
  StepSeconds(3);
  // A second menu would pay again if the points had not been cleared with the first payment.
  OpenMenu();
  StepSeconds(3);
  EXPECT_FALSE(Popup());
  EXPECT_EQ(Since(start), (Boosters{30, 3, 0, 0}));
  EXPECT_EQ(Prefs::GetInt(Gift_Button::kGiftPoints, -1), 0);
}

TEST_F(GiftMeterTest, TheGiftsBoostersGoByTheNextLevel) {
  OpenMenu();
  struct Row {
    int nextLevel;
    Boosters gift;
    const char* flag;
  };
  const std::vector<Row> rows = {
      {15, {30, 3, 0, 0}, Gift_Button::kFirstBombCounter},
      {25, {30, 1, 3, 0}, Gift_Button::kFirstRocketCounter},
      {35, {30, 0, 1, 3}, Gift_Button::kFirstColorCounter},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nextLevel);
    // The gift goes by the level after the current one, so the current level is set one lower.
    game().Level = row.nextLevel - 1;
    const Boosters start = Now();
    // Calls the payment directly, without filling the meter or waiting for its flight.
    Meter()->GiveReward(Meter()->gameObject());
    EXPECT_EQ(Since(start), row.gift);
    EXPECT_EQ(Prefs::GetInt(row.flag), 1);
    // Closes this row's pop-up so that the next Popup() call cannot find an old one.
    Popup()->CollectRewards();
  }
  // Bombs and rockets are enough to name a pair: with two units in all and at most one of each,
  // (1,1) means no shuffle, while (1,0) and (0,1) mean one.
  std::set<std::pair<int, int>> pairs;
  for (int seed = 0; seed < 12; ++seed) {
    // Makes 45 the next level. The rows above have already set all three first-gift flags, so this
    // part depends on running after them and gets a drawn pair instead of a fixed gift.
    game().Level = 44;
    engine::Random::InitState(seed);
    const Boosters start = Now();
    Meter()->GiveReward(Meter()->gameObject());
    Boosters got = Since(start);
    EXPECT_EQ(got.coins, 30);
    EXPECT_EQ(got.bombs + got.rockets + got.shuffles, 2) << "two boosters of one unit each";
    EXPECT_LE(std::max({got.bombs, got.rockets, got.shuffles}), 1);
    pairs.insert({got.bombs, got.rockets});
    Popup()->CollectRewards();
  }
  EXPECT_EQ(pairs.size(), 3u) << "the three pairs are drawn";
}

class LevelChestTest : public GiftMeterTest {
 protected:
  void SetUp() override {
    GiftMeterTest::SetUp();
    // Only the chest in the menu queue: the piggy bank's pop-ups are tested with the bank.
    ABTestManager::PiggyBankConfig.PiggyBank = false;
  }
  ChestManager* Chest() const { return ChestManager::Instance(); }
  // Text slots are not numbered like the cards: coins are card 0 but their text is in slot 3, and
  // the text for bombs is in slot 0.
  std::string CardText(int textSlot) const { return Chest()->valuesCard[textSlot]->text(); }
};

TEST_F(LevelChestTest, APendingChestOpensDrawsCreditsAndRedrawsForAVideo) {
  game().Level = 14;  // next level 15
  // Two chests are waiting, to show that one opening clears the whole count and still pays a
  // single draw.
  Prefs::SetInt(ChestManager::kChestNumber, 2);
  const Boosters start = Now();
  OpenMenu();
  StepSeconds(0.5);
  ASSERT_TRUE(Chest()->chestLayer->activeSelf()) << "queued as a pop-up";
  Chest()->StartOpenEffect();
  Step();
  engine::GameObject* burst = engine::Objects::Find(MenuScene::kChestBurst);
  ASSERT_NE(burst, nullptr) << "a burst where the chest opens";
  // The burst has no parent, so it is matched to the chest by its position in the scene.
  EXPECT_EQ(burst->transform().parent(), nullptr);
  EXPECT_EQ(burst->transform().position(), Chest()->chestOpenEffect->transform().position());
  EXPECT_EQ(Prefs::GetInt(ChestManager::kChestNumber, -1), 0) << "one opening takes every pending chest";
  EXPECT_EQ(Since(start), (Boosters{30, 3, 0, 0}));
  EXPECT_EQ(Chest()->lastDraw(), (std::vector<int>{ChestManager::Coins, ChestManager::Bombs}));
  EXPECT_EQ(CardText(3), "+30");
  EXPECT_EQ(CardText(0), "+3");
  EXPECT_TRUE(Chest()->cards[ChestManager::Bombs]->activeSelf());
  EXPECT_FALSE(Chest()->cards[ChestManager::Rockets]->activeSelf());
  StepSeconds(4.1);
  EXPECT_EQ(engine::Objects::Find(MenuScene::kChestBurst), nullptr) << "the burst is gone after 2 s";
  EXPECT_TRUE(Chest()->openRVButton->activeSelf());
  EXPECT_TRUE(Chest()->chestLayer->activeSelf());
  // The video makes a new draw instead of doubling the first. The first bomb gift is used up, so
  // this draw adds 30 coins and 1 bomb: 30 + 30 = 60 and 3 + 1 = 4. The card shows this draw's
  // "+1", not the total.
  Chest()->OpenRV(Chest()->openRVButton.Get());
  Step(3);
  EXPECT_EQ(Since(start), (Boosters{60, 4, 0, 0})) << "the second draw: the bombs are no longer the first";
  EXPECT_EQ(CardText(0), "+1");
  StepSeconds(4.1);
  EXPECT_FALSE(Chest()->chestLayer->activeSelf()) << "closed 4 s after the video";
  EXPECT_TRUE(MenuSequence::Instance()->ActionsPop.empty());
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  OpenMenu();
  StepSeconds(1);
  EXPECT_FALSE(Chest()->chestLayer->activeSelf()) << "no chest left";
}

TEST_F(LevelChestTest, ADoubleTapOnOpenDrawsOnceAcrossARestart) {
  struct Row {
    const char* name;
    // Plain function pointers, which lambdas without captures convert to. The chest is passed in
    // because each row opens its own menu and so has another ChestManager.
    void (*show)(ChestManager&);
    void (*open)(ChestManager&);
    int pending;  // "ChestNumber": the goblin chest is opened by its caller, not by a won level
  };
  const std::vector<Row> rows = {
      {"open button", [](ChestManager&) {},
       [](ChestManager& c) { c.openButton->GetComponent<engine::Button>()->Click(); }, 1},
      {"goblin chest", [](ChestManager& c) { c.OpenChestGoblin(); }, [](ChestManager& c) { c.StartOpenChestGoblin(); }, 0},
  };
  game().Level = 14;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before has used up the first bomb gift. Without this reset the second row would not
    // draw the same 30 coins and 3 bombs.
    Prefs::DeleteKey(Gift_Button::kFirstBombCounter);
    Prefs::SetInt(ChestManager::kChestNumber, row.pending);
    const Boosters start = Now();
    OpenMenu();
    StepSeconds(0.5);
    row.show(*Chest());
    row.open(*Chest());
    // Opens are tried at four moments: twice in a row, 1 second later, and 4.5 seconds after the
    // first, when the opening has run its course. Only the first may draw.
    row.open(*Chest());
    StepSeconds(1);
    row.open(*Chest());
    StepSeconds(3.5);
    row.open(*Chest());
    EXPECT_EQ(Since(start), (Boosters{30, 3, 0, 0})) << "one draw";
    Restart();
    StartServices();
    OpenMenu();
    StepSeconds(1);
    EXPECT_EQ(Since(start), (Boosters{30, 3, 0, 0})) << "and nothing more after a restart";
    EXPECT_FALSE(Chest()->chestLayer->activeSelf());
  }
}

TEST_F(LevelChestTest, AKillWhileAChestOpensCreditsItsCardsOnceAndConsumesIt) {
  game().Level = 14;
  Prefs::SetInt(ChestManager::kChestNumber, 1);
  // Puts the waiting chest on disk first, so that even the earliest copy taken below contains it.
  Prefs::Save();
  const Boosters start = Now();
  // Gives one copy of the data folder for each saved step of the opening. The loop then starts the
  // game from each copy and expects the same end state, whichever step was the last to reach the
  // disk.
  std::vector<std::unique_ptr<TempDir>> disks = KillPoints([&] {
    OpenMenu();
    StepSeconds(0.5);
    Chest()->StartOpenEffect();
  });
  ASSERT_GE(disks.size(), 3u);
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE("killed at step " + std::to_string(i));
    RestartFrom(*disks[i]);
    StepSeconds(1);
    EXPECT_EQ(Since(start), (Boosters{30, 3, 0, 0}));
    EXPECT_EQ(Prefs::GetInt(ChestManager::kChestNumber, -1), 0);
    EXPECT_FALSE(Chest()->chestLayer->activeSelf()) << "the chest is not offered again";
    EXPECT_EQ(Prefs::GetInt(Gift_Button::kFirstBombCounter), 1);
  }
}

TEST_F(LevelChestTest, CardsByLevelAndASeededDraw) {
  OpenMenu();
  // With both first-gift flags set, level 25 pays one bomb and one rocket rather than three of the
  // newer booster.
  Prefs::SetInt(Gift_Button::kFirstBombCounter, 1);
  Prefs::SetInt(Gift_Button::kFirstRocketCounter, 1);
  Chest()->levelNumber = 25;
  const Boosters start = Now();
  Chest()->GiveReward(PlacementType::FreeChest, "");
  EXPECT_EQ(Chest()->lastDraw(), (std::vector<int>{ChestManager::Coins, ChestManager::Bombs, ChestManager::Rockets}));
  EXPECT_EQ(Since(start), (Boosters{30, 1, 1, 0}));

  Chest()->levelNumber = 30;
  std::set<std::vector<int>> draws;
  bool shufflesThird = false;
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    const Boosters before = Now();
    Chest()->GiveReward(PlacementType::FreeChest, "");
    const std::vector<int> draw = Chest()->lastDraw();
    ASSERT_EQ(draw.size(), 3u);
    EXPECT_EQ(std::set<int>(draw.begin(), draw.end()).size(), 3u) << "three different cards";
    // Must be computed before the repeated draw further down, which credits the wallet a second
    // time.
    Boosters got = Since(before);
    for (int card : draw) {
      // Translates a card number into the amount credited for it: 0 coins, 1 bombs, 2 rockets, and
      // otherwise shuffles.
      const int credited = card == 0 ? got.coins : card == 1 ? got.bombs : card == 2 ? got.rockets : got.shuffles;
      EXPECT_GT(credited, 0) << "card " << card << " is credited";
    }
    shufflesThird = shufflesThird || draw[2] == ChestManager::Shuffles;
    engine::Random::InitState(seed);
    Chest()->GiveReward(PlacementType::FreeChest, "");
    EXPECT_EQ(Chest()->lastDraw(), draw) << "the same seed draws the same cards";
    draws.insert(draw);
  }
  // Order counts here: the same three cards drawn in another order are a different draw.
  EXPECT_GT(draws.size(), 5u);
  EXPECT_TRUE(shufflesThird);
}

}  // namespace
