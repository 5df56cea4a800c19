/*
 * Drives the booster bar through its two stages: a press arms a booster or buys one, and a
 * placement call then charges it and disarms the bar. The expected effects are read from the coin
 * and booster ledger, the level's usage counters and the quest progress kept in Prefs. Start
 * replaces the bar for each case, but the ledger, the goal counters and Prefs live on within a
 * test, so table rows reset what they compare or count on from the row before.
 */
#include <gtest/gtest.h>

#include "data/EconomyManager.h"
#include "data/EconomyData.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"
#include "level/Powerups.h"
#include "SessionFixture.h"

using engine::Prefs;

namespace {

// The booster bar with its widgets on a canvas, the coin and booster ledger, the goal counters
// and the menus' error label, without a board: the board's placement calls are made directly.
class BoosterBarTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    economy = engine::GameObject::Create("EconomyManager")->AddComponent<EconomyManager>();
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
    goal->levelInfo = Definition(10);
    menu = engine::GameObject::Create("GameMenuManager")->AddComponent<GameMenuManager>();
    menu->errorLabel = LevelPanel::MakeText(engine::GameObject::Create("Labels"), "ErrorLabel", "", 0, 0, 900, 120, 56);
    // The quest ids whose progress the tests read through Daily and Weekly all appear in these two
    // lists.
    Prefs::SetString("CurrentDailyQuests", "12-13-14-15-36");
    Prefs::SetString("CurrentQuests", "1-11");
    ABTestManager::QuestsConfig.DailyQuests = true;
  }
  // The bar as a level of lastCleared + 1 starts it, with the stocks and coins given.
  Powerups* Start(int lastCleared, int bombs, int rockets, int shuffles, int coins) {
    // The old bar goes at once, so that two bars never stand side by side.
    if (bar) engine::Objects::DestroyImmediate(bar->gameObject());
    Game().Level = lastCleared;
    // The ledger's setters add their argument to the stock, so the difference is passed: with 1
    // bomb held and 2 wanted, this passes 1.
    economy->SetBoomNoTracking(bombs - economy->GetBoom());
    economy->SetRocketNoTracking(rockets - economy->GetRocket());
    economy->SetShuffleNoTracking(shuffles - economy->GetShuffle());
    economy->SetCoinsNoTrack(coins - economy->GetCoins());
    bar = engine::GameObject::Create("Powerups")->AddComponent<Powerups>();
    bar->BuildBar(engine::GameObject::Create("Canvas"));
    // One frame passes before a test touches the new bar. Level and stocks are set earlier, so the
    // bar is built on their final values.
    Step();
    return bar;
  }
  // A quest that has never progressed has no entry and reads as 0.
  static int Daily(int id) { return Prefs::GetInt("DAILY_QUEST_PROGRESS_" + std::to_string(id), 0); }
  static int Weekly(int id) { return Prefs::GetInt("QUEST_PROGRESS_" + std::to_string(id), 0); }

  EconomyManager* economy = nullptr;
  LevelGoal* goal = nullptr;
  GameMenuManager* menu = nullptr;
  Powerups* bar = nullptr;
};

TEST_F(BoosterBarTest, EachBoosterOpensAtItsLevelAndALockedPressOnlyShowsTheLabel) {
  struct Row {
    int lastCleared;
    // The level played is lastCleared + 1. The first two rows sit on either side of the bomb's
    // threshold: locked with 9 cleared, open with 10. The rocket is seen open with 20 cleared and
    // the shuffle with 30.
    bool bomb, rocket, shuffle;
  } rows[] = {{9, false, false, false}, {10, true, false, false}, {20, true, true, false}, {30, true, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lastCleared);
    // With two of each in stock, an unlocked press arms and does not buy, so only the lock can
    // keep isBoom false.
    Start(row.lastCleared, 2, 2, 2, 0);
    EXPECT_EQ(bar->bomb_locked->activeSelf(), !row.bomb);
    EXPECT_EQ(bar->rocket_locked->activeSelf(), !row.rocket);
    EXPECT_EQ(bar->swiColor_locked->activeSelf(), !row.shuffle);
    bar->BombOn();
    EXPECT_EQ(bar->isBoom, row.bomb);
    if (!row.bomb) {
      ASSERT_TRUE(menu->errorLabel);
      EXPECT_NE(menu->errorLabel->text().find("10"), std::string::npos) << menu->errorLabel->text();
    }
    // A press while something is armed only disarms, so the bar has to be cleared before the
    // shuffle is pressed.
    bar->AllOff();
    bar->SColorOn();
    EXPECT_EQ(bar->isColor, row.shuffle);
    bar->AllOff();
  }
}

TEST_F(BoosterBarTest, ChargesAndFreeUsesByKind) {
  struct Row {
    const char* what;
    bool unlimitedBomb;
    int bombs;
    bool boardFree;  // a pre-game, streak or continue bomb
    int bombsAfter;
    int bombsUsed;
    // Expected progress of daily quests 12 and 13 and of weekly quest 11. The daily ones move only
    // for a bomb taken from stock, the weekly one for each bomb placed.
    int daily12, daily13, weekly11;
  } rows[] = {
      {"a bomb from stock", false, 2, false, 1, 1, 1, 1, 1},
      {"a bomb the board placed", false, 2, true, 2, 0, 0, 0, 1},
      {"the free use of unlimited bombs", true, 0, false, 0, 0, 0, 0, 1},
      {"unlimited bombs and a board bomb: the free use stays", true, 0, true, 0, 0, 0, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (int id : {12, 13}) Prefs::SetInt("DAILY_QUEST_PROGRESS_" + std::to_string(id), 0);
    Prefs::SetInt("QUEST_PROGRESS_11", 0);
    goal->bombs_used = goal->boosters_used = 0;
    // Given before Start, so that the new bar finds it. The loop never takes it back, which is why
    // the rows without unlimited bombs come first.
    if (row.unlimitedBomb) economy->SetInfinitBoom(30);
    Start(40, row.bombs, 0, 0, 0);
    // The flag is true when no free use is left, so a bar without unlimited bombs starts with it
    // set.
    EXPECT_EQ(bar->boomUsedLimit, !row.unlimitedBomb);
    EXPECT_EQ(bar->TimerBoom->transform().parent()->gameObject()->activeSelf(), row.unlimitedBomb);
    bar->BombOn();
    ASSERT_TRUE(bar->isOn && bar->isBoom) << "a free use arms with an empty stock";
    // The second argument marks a bomb the board gives away. In the second row it keeps the stock
    // at 2 and the usage counters at 0, though the bar was armed by a press.
    bar->AddBomb({}, row.boardFree);
    EXPECT_FALSE(bar->isOn);
    EXPECT_EQ(economy->GetBoom(), row.bombsAfter);
    EXPECT_EQ(goal->bombs_used, row.bombsUsed);
    EXPECT_EQ(goal->boosters_used, row.bombsUsed);
    EXPECT_EQ(Daily(12), row.daily12);
    EXPECT_EQ(Daily(13), row.daily13);
    EXPECT_EQ(Weekly(11), row.weekly11) << "every bomb placed counts";
    // A board bomb does not use up the free one, so only the last row still has it here.
    bool freeLeft = row.unlimitedBomb && row.boardFree;
    EXPECT_EQ(bar->boomUsedLimit, !freeLeft);
    if (row.unlimitedBomb && !row.boardFree) {
      EXPECT_FALSE(bar->TimerBoom->transform().parent()->gameObject()->activeSelf()) << "the countdown goes";
      // The next press with an empty stock buys instead.
      economy->SetCoinsNoTrack(150 - economy->GetCoins());
      bar->BombOn();
      EXPECT_FALSE(bar->isOn);
      EXPECT_EQ(economy->GetBoom(), 1);
      EXPECT_EQ(economy->GetCoins(), 50);
    }
  }
}

TEST_F(BoosterBarTest, APlacedBombShowsItsEffectAboveThePieceForItsTime) {
  struct Row {
    bool oneBall;
    const char* pref;  // the board's look; empty: the bar's own
    const char* shown;
    // How long the effect stays, in seconds. It depends on the Boom1Ball setting and not on which
    // effect is shown.
    double life;
  } rows[] = {
      {true, "", Powerups::kBombEffect, Powerups::kBombEffectLifeOneBall},
      {false, "", Powerups::kBombEffect, Powerups::kBombEffectLife},
      {true, "TestDynamite", "TestDynamite", Powerups::kBombEffectLifeOneBall},
  };
  // The effect is looked up by template name, so the board's own look must be registered before
  // AddBomb asks for it.
  engine::Objects::RegisterTemplate("TestDynamite", [](engine::GameObject* parent) {
    return engine::GameObject::Create("TestDynamite", parent);
  });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    ABTestManager::DotsConfig.Boom1Ball = row.oneBall;
    Start(40, 2, 0, 0, 0);
    bar->AddBomb({1.5f, -2, 0}, false, row.pref);
    engine::GameObject* effect = engine::Objects::Find(row.shown);
    ASSERT_TRUE(effect);
    const engine::Vector3 at = effect->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    EXPECT_FLOAT_EQ(at.y, -1) << "a unit above the piece";
    EXPECT_FLOAT_EQ(at.z, 0.13f);
    // The Ref turns false once the object is destroyed; the plain pointer could not be tested
    // after that.
    engine::Ref<engine::GameObject> held = effect;
    // The two waits straddle the end of the effect's life: 0.1 s before it the effect must still
    // be there, and 0.05 s after it the effect must be gone.
    StepSeconds(row.life - 0.1);
    EXPECT_TRUE(held);
    StepSeconds(0.15);
    EXPECT_FALSE(held) << "gone after its time";
  }
  engine::Log::Clear();
  // An unknown effect name costs the picture and one log line, but not the placement. Weekly
  // progress is not reset in this test: three rows and this bomb make 4.
  bar->bomb_effect = "NoSuchEffect";
  bar->AddBomb({}, true);
  EXPECT_EQ(engine::Log::Count("no bomb effect 'NoSuchEffect'"), 1);
  EXPECT_EQ(Weekly(11), 4) << "the bomb still counts";
}

TEST_F(BoosterBarTest, RocketsAndShufflesAreChargedOnTheirOwnTerms) {
  // Only the rocket gets a free use, which shows that each kind keeps its own flag.
  economy->SetInfinitRocket(30);
  Start(40, 0, 0, 0, 500);
  EXPECT_FALSE(bar->rocketUsedLimit);
  EXPECT_TRUE(bar->shuffleUsedLimit);
  // The shuffle tests its own free use: none, so the press buys three for one price.
  bar->SColorOn();
  EXPECT_FALSE(bar->isOn);
  EXPECT_EQ(economy->GetShuffle(), 3);
  EXPECT_EQ(economy->GetCoins(), 400);
  EXPECT_EQ(bar->coinsUsed, 100);
  EXPECT_EQ(bar->swiColor_text->text(), "3");
  // Now there is stock, so the same button arms. Placing the shuffle takes the stock from 3 to 2.
  bar->SColorOn();
  ASSERT_TRUE(bar->isColor);
  bar->AddColor();
  EXPECT_EQ(economy->GetShuffle(), 2);
  EXPECT_EQ(goal->shuffles_used, 1);
  EXPECT_EQ(Daily(15), 1);
  // The rocket's free use: counted as a free rocket.
  bar->RocketsOn();
  ASSERT_TRUE(bar->isRocket);
  bar->AddRocket({}, false);
  // The free rocket leaves the stock and rockets_used at 0 and moves daily quest 36, where the
  // charged rocket below moves 14.
  EXPECT_EQ(economy->GetRocket(), 0);
  EXPECT_EQ(goal->rockets_used, 0);
  EXPECT_EQ(Daily(36), 1);
  EXPECT_EQ(Weekly(1), 1);
  // Then a bought rocket is charged.
  bar->BuyRocketButton();
  bar->RocketsOn();
  bar->AddRocket({}, false);
  EXPECT_EQ(economy->GetRocket(), 0);
  EXPECT_EQ(goal->rockets_used, 1);
  EXPECT_EQ(Daily(14), 1);
  // The shuffle and the bought rocket make 2; the free rocket does not count towards this quest.
  // The coins went from 500 to 400 for the shuffles and to 300 for the rocket.
  EXPECT_EQ(Daily(12), 2);
  EXPECT_EQ(economy->GetCoins(), 300);
}

// A kill can never fall between the coins and what they bought: both are one write of the record.
TEST_F(BoosterBarTest, ABoughtBoosterAndItsCoinsAreOneWrite) {
  Start(40, 0, 0, 0, 500);
  struct Row {
    const char* what;
    // Pointers to members let one loop press each buy button and read the stock that belongs to
    // it.
    void (Powerups::*buy)();
    int (EconomyManager::*stock)() const;
    int bought;
  } rows[] = {
      {"bomb", &Powerups::BuyBombButton, &EconomyManager::GetBoom, 1},
      {"rocket", &Powerups::BuyRocketButton, &EconomyManager::GetRocket, 1},
      {"colour swap", &Powerups::BuyColorButton, &EconomyManager::GetShuffle, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Coins and stock are read afresh for each row, since the bar and ledger are shared: 500 coins
    // pay for all three purchases and leave 200.
    const int coins = economy->GetCoins(), stock = (economy->*row.stock)();
    // Cleared here so that the count below covers this purchase alone.
    engine::Log::Clear();
    (bar->*row.buy)();
    EXPECT_EQ(engine::Log::Count("EconomyData saved to NakamaStorage"), 1);
    EXPECT_EQ(economy->GetCoins(), coins - 100);
    EXPECT_EQ((economy->*row.stock)(), stock + row.bought);
  }
}

TEST_F(BoosterBarTest, APressWhileArmedDisarmsAndShortCoinsOpenNothingButTheLabel) {
  Start(40, 1, 1, 0, 50);
  bar->RocketsOn();
  ASSERT_TRUE(bar->isRocket);
  EXPECT_TRUE(bar->rocket_n->activeSelf());
  // Pressing the bomb while the rocket is armed does not switch over to the bomb. It turns the
  // rocket off, and the bomb arms only on the next press.
  bar->BombOn();
  EXPECT_FALSE(bar->isOn || bar->isBoom || bar->isRocket) << "both off";
  EXPECT_FALSE(bar->rocket_n->activeSelf());
  bar->BombOn();
  EXPECT_TRUE(bar->isBoom);
  bar->AllOff();
  // 50 coins: the purchase spends nothing.
  bar->BuyColorButton();
  EXPECT_EQ(economy->GetShuffle(), 0);
  EXPECT_EQ(economy->GetCoins(), 50);
  EXPECT_EQ(bar->coinsUsed, 0);
  EXPECT_TRUE(bar->B3_Price_Text->transform().parent()->gameObject()->activeSelf());
}

TEST_F(BoosterBarTest, TheUnlimitedHintOpensOnceEverPerKindThreeSecondsIn) {
  economy->SetInfinitBoom(30);
  Start(40, 0, 0, 0, 0);
  EXPECT_FALSE(bar->UnlimitedBoosterTutorial->activeSelf());
  StepSeconds(Powerups::kHintDelay + 0.1);
  EXPECT_TRUE(bar->UnlimitedBoosterTutorial->activeSelf());
  EXPECT_EQ(Prefs::GetInt(Powerups::kBombsTutorialShown), 1);
  // A new bar with the unlimited bombs still running: only the flag in Prefs can keep the hint
  // shut this time.
  Start(40, 0, 0, 0, 0);
  StepSeconds(Powerups::kHintDelay + 0.1);
  EXPECT_FALSE(bar->UnlimitedBoosterTutorial->activeSelf()) << "once ever";
}

}  // namespace
