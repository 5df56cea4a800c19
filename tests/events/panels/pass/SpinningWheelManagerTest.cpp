/*
 * Tests the daily wheel in the real menu: when it appears, which kind of spin is due, what a prize
 * pays and what survives a restart. Preferences hold the dates, the spins left and the bought gold
 * spins, and the wheel reads them when the menu opens, so tests write a preference or move the
 * clock and then open the menu again. A spin is scripted with NextSpinLands, started, skipped to
 * its end and collected from the reward layer. Coins are compared with a balance taken beforehand.
 * The kill tests replay saved states from the middle of a spin and expect the same totals from
 * each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Localization.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/pass/SpinningWheelManager.h"
#include "menu/CollectionReward.h"
#include "menu/MenuEvents.h"
#include "menu/MenuSequence.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "shop/ShopFixture.h"

namespace {

using engine::Prefs;
using Wheel = SpinningWheelManager;
using Kind = CollectionRewardItem::CollectionRewardType;

// The menu with the shop on a settable device date (a Saturday noon to start), for a player on
// level 40 who has played before.
class SpinningWheelManagerTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    Prepare();
  }
  // Kept apart from SetUp because tests that restart the app must run it again. It also puts the
  // clock back to kStart, so a test that wants another date has to set it afterwards.
  void Prepare() {
    MenuEventsTable::Install();
    engine::GameObject* texts = engine::GameObject::Create("Localization");
    // The tests change scenes many times, and the texts object has to outlive each load.
    engine::Objects::DontDestroyOnLoad(texts);
    texts->AddComponent<Localization>();
    engine::DeviceClock::SetLocalNow(kStart);
    Prefs::SetInt(Wheel::kFirstLunch, 1);
    // The stored level counts from zero, so 39 is a player on level 40.
    game().Level = 39;
    game().Save();
  }
  // The menu, its queue dispatched. Effects play before pop-ups (the onboarding strip's scroll
  // takes a second at this level), so wait until they have run.
  void OpenMenu() {
    OpenScene(GameScenes::kMenuScene);
    StepSeconds(1);
    ASSERT_TRUE(app().StepUntil([] { return !MenuSequence::Instance() || MenuSequence::Instance()->ActionsEff.empty(); }, 5))
        << "the menu's effects never ended";
  }
  static void At(engine::DateTime local) { engine::DeviceClock::SetLocalNow(local); }
  static Wheel* wheel() { return Wheel::Instance(); }
  // Tolerates a missing wheel, so it can be asked in a scene that has none.
  bool PanelShown() { return wheel() && wheel()->SpinningWheelPanel->activeSelf(); }
  // The reward layer showing a prize now.
  static RewardLayer* Layer() {
    // A layer object stays in the scene after its prize is collected, so finding one isn't enough:
    // popUp tells whether it is showing something.
    for (RewardLayer* layer : engine::Objects::FindObjectsOfType<RewardLayer>()) {
      if (layer->popUp) return layer;
    }
    return nullptr;
  }
  static int Showing() { return Layer() ? 1 : 0; }
  // Draws of the next spin: the slice's value and the landing offset.
  static void NextSpinLands(int slice) {
    float sum = 0;
    for (int i = 0; i < slice; ++i) sum += SpinningWheelUtils::Probabilities()[static_cast<size_t>(i)];
    engine::Random::Script({sum + 0.001, 0.0});
  }
  // Skips the turning wheel and collects the prize.
  void SkipAndCollect() {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(wheel()->IsSpinning());
    wheel()->Skip();
    ASSERT_NE(Layer(), nullptr);
    Layer()->CollectRewards();
    StepSeconds(3);
  }
  // The fallback of -1 tells a count that was never stored from a real zero.
  int Spins() const { return Prefs::GetInt(Wheel::kSpinsAvailable, -1); }
  // Keeps the order in which the events were sent and doesn't remove duplicates, so a spin
  // reported twice would show up.
  std::vector<int> SpinIndices() const {
    std::vector<int> found;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == "spinning_wheel_spinned") found.push_back(call.args["properties"].value("spin_index", -1));
    }
    return found;
  }
  int Opened() const {
    int n = 0;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) n += call.args.value("name", "") == "spinning_wheel_panel_opened";
    return n;
  }
  void CompleteGoldPurchase() { Buy("wheelofluckgoldspin"); }

  static inline const engine::DateTime kStart{2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local};
};

TEST_F(SpinningWheelManagerTest, ANewPlayerSeesNothingOnTheFirstDayAndTheWheelTheNext) {
  Prefs::SetInt(Wheel::kFirstLunch, 0);
  OpenMenu();
  ASSERT_NE(wheel(), nullptr);
  EXPECT_FALSE(wheel()->ShownToday());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(wheel()->SpinningWheelIndicator->activeSelf());
  // With no spin date stored, the next day's visit counts as new and fills the five spins.
  EXPECT_FALSE(Prefs::HasKey(Wheel::kLastSpinDate));
  EXPECT_EQ(*engine::PrefDate::FromText(Prefs::GetString(Wheel::kStartDate)), kStart.Date());
  At(kStart.AddDays(1));
  OpenMenu();
  EXPECT_TRUE(wheel()->ShownToday());
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(wheel()->SpinningWheelIndicator->activeSelf());
  EXPECT_EQ(Spins(), 5);
}

TEST_F(SpinningWheelManagerTest, APlayerWhoHasPlayedGetsTheWheelAtOnceOncePerDay) {
  OpenMenu();
  // The start date is set one day back for someone who has already played, which makes today the
  // second day and skips the wait a new player has.
  EXPECT_EQ(*engine::PrefDate::FromText(Prefs::GetString(Wheel::kStartDate)), kStart.Date().AddDays(-1));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Opened(), 1);
  EXPECT_TRUE(wheel()->SpinButtonParent->activeSelf());
  EXPECT_EQ(wheel()->SpinningWheelIndicator->transform().parent()->gameObject()->name(), "RightHud");
  wheel()->ToggleSpinningWheelPanel(false);
  EXPECT_FALSE(wheel()->AddedToMenuSequence);
  // The same day again: no pop-up.
  OpenMenu();
  EXPECT_FALSE(PanelShown());
}

TEST_F(SpinningWheelManagerTest, TheSagaBotIsLedPastThePanelAndAPrizeBeingTurned) {
  OpenMenu();
  ASSERT_TRUE(PanelShown());
  wheel()->Spin();
  // The first dismissal only ends the turning and leaves a prize to collect. Closing the panel
  // takes a second one.
  EXPECT_TRUE(MenuEvents::DismissOne());  // the turning wheel is skipped to its prize
  EXPECT_FALSE(wheel()->IsSpinning());
  Layer()->CollectRewards();
  StepSeconds(3);
  EXPECT_TRUE(MenuEvents::DismissOne());  // then the panel is closed
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(wheel()->AddedToMenuSequence);
}

TEST_F(SpinningWheelManagerTest, AFullDayIsOneFreeSpinThreeVideoSpinsAndABoughtGoldSpin) {
  OpenMenu();
  sdk->ClearCalls();
  const int coins = economy->GetCoins();
  NextSpinLands(0);  // 50 coins
  wheel()->Spin();
  // The spin is spent when the wheel starts turning, before the prize is collected.
  EXPECT_EQ(Spins(), 4);
  SkipAndCollect();
  EXPECT_EQ(economy->GetCoins(), coins + 50);
  EXPECT_TRUE(wheel()->RVSpinButtonParent->activeSelf());
  // The count goes from 4 to 1 over three video spins of 25 coins each, which gives the 75 in the
  // sum below. The last one left is the gold spin.
  for (int left : {3, 2, 1}) {
    NextSpinLands(4);  // 25 coins
    wheel()->TrySpin(wheel()->RVSpinButtonParent.Get());
    EXPECT_EQ(Spins(), left);
    ASSERT_TRUE(wheel()->IsSpinning());
    wheel()->Skip();
    EXPECT_TRUE(Layer()->x2RV);  // the video doubling is offered
    Layer()->CollectRewards();
    StepSeconds(3);
  }
  EXPECT_EQ(economy->GetCoins(), coins + 50 + 75);
  EXPECT_TRUE(wheel()->GoldSpinButtonParent->activeSelf());
  EXPECT_TRUE(wheel()->GoldSpinWheelPin->activeSelf());
  // The gold spin: bought, spun at once, four times the prize and no doubling.
  NextSpinLands(0);
  wheel()->BuyGoldSpin();
  // The purchase answer needs a frame to arrive before the wheel turns.
  Step();
  EXPECT_EQ(Spins(), 0);
  ASSERT_TRUE(wheel()->IsSpinning());
  wheel()->Skip();
  ASSERT_NE(Layer(), nullptr);
  EXPECT_FALSE(Layer()->x2RV);
  Layer()->CollectRewards();
  StepSeconds(3);
  // Slice 0 is worth 50 coins and the gold spin pays it four times, hence 200.
  EXPECT_EQ(economy->GetCoins(), coins + 50 + 75 + 200);
  EXPECT_EQ(Wheel::PendingGoldSpins(), 0);
  EXPECT_TRUE(wheel()->NoSpinsLabel->activeSelf());
  EXPECT_EQ(SpinIndices(), (std::vector<int>{1, 2, 3, 4, 5}));
  for (auto& mark : wheel()->Checkmarks) EXPECT_TRUE(mark->activeSelf());
}

TEST_F(SpinningWheelManagerTest, SpinsThatAreNotDueAreRefusedAndTheCountNeverGoesBelowZero) {
  OpenMenu();
  wheel()->SpinWithAd(true);  // a video spin on the free one
  EXPECT_EQ(Spins(), 5);
  EXPECT_FALSE(wheel()->IsSpinning());
  wheel()->Spin();
  SkipAndCollect();
  wheel()->Spin();  // the free spin again
  EXPECT_EQ(Spins(), 4);
  // The open wheel keeps its own count, so the menu is opened again to make it read the changed
  // preference.
  Prefs::SetInt(Wheel::kSpinsAvailable, 1);
  OpenMenu();
  ASSERT_EQ(wheel()->SpinsAvailable, 1);
  // With one spin left only the gold spin is due, so a video answer must neither start the wheel
  // nor use up that spin.
  wheel()->SpinWithAd(true);  // a late or repeated video answer
  wheel()->SpinWithAd(true);
  EXPECT_EQ(Spins(), 1);
  EXPECT_FALSE(wheel()->IsSpinning());
}

TEST_F(SpinningWheelManagerTest, AFailedOrShortVideoChangesNothing) {
  OpenMenu();
  wheel()->Spin();
  SkipAndCollect();
  const int coins = economy->GetCoins();
  sdk->rewardedVideoCompletes = false;
  wheel()->TrySpin(wheel()->RVSpinButtonParent.Get());
  // Completion is switched back on so that the second attempt fails only because no video is
  // available.
  sdk->rewardedVideoCompletes = true;
  sdk->rewardedVideoAvailable = false;
  wheel()->TrySpin(wheel()->RVSpinButtonParent.Get());
  StepSeconds(2);
  EXPECT_EQ(Spins(), 4);
  EXPECT_FALSE(wheel()->IsSpinning());
  EXPECT_EQ(economy->GetCoins(), coins);
}

TEST_F(SpinningWheelManagerTest, MidnightBringsTheSpinsBackWithThePanelQueued) {
  OpenMenu();
  wheel()->ToggleSpinningWheelPanel(false);
  Prefs::SetInt(Wheel::kSpinsAvailable, 0);
  // Still the same day, so opening the menu must keep the zero instead of refilling it.
  At(kStart.Date().AddHours(23).AddMinutes(59));
  OpenMenu();
  ASSERT_EQ(wheel()->SpinsAvailable, 0);
  EXPECT_TRUE(wheel()->NoSpinsLabel->activeSelf());
  At(kStart.Date().AddHours(23).AddMinutes(59).AddSeconds(59));
  // One second before midnight both timers read 01s, and the day hasn't changed yet, so nothing is
  // queued.
  wheel()->RefreshCountdown();
  EXPECT_EQ(wheel()->TimerTexts[0]->text(), "01s");
  EXPECT_EQ(wheel()->IndicatorTimerText->text(), "01s");
  EXPECT_FALSE(wheel()->AddedToMenuSequence);
  // The running countdown finds the new day by itself.
  At(kStart.Date().AddDays(1).AddSeconds(1));
  StepSeconds(1.1);
  EXPECT_EQ(wheel()->SpinsAvailable, 5);
  EXPECT_EQ(Spins(), 5);
  EXPECT_TRUE(wheel()->AddedToMenuSequence);
  const auto& queue = MenuSequence::Instance()->ActionsPop;
  // Callbacks compare equal when they have the same target and method, so this one can be counted
  // in the queue. Exactly one entry is wanted: a second would open the panel again after it was
  // closed.
  const auto panel = engine::Callback<>::Method(wheel(), &Wheel::ShowSpinningWheelPanel);
  EXPECT_EQ(std::count(queue.begin(), queue.end(), panel), 1);
  EXPECT_TRUE(wheel()->SpinButtonParent->activeSelf());
}

TEST_F(SpinningWheelManagerTest, ADateMovedBackRefillsTheSpins) {
  OpenMenu();
  Prefs::SetInt(Wheel::kSpinsAvailable, 2);
  // The stored spin date now lies three days ahead of the clock. The refill must not wait for the
  // clock to catch up, and the stored date moves back with it.
  At(kStart.AddDays(-3));
  OpenMenu();
  EXPECT_EQ(Spins(), 5);
  EXPECT_EQ(*engine::PrefDate::FromText(Prefs::GetString(Wheel::kLastSpinDate)), kStart.AddDays(-3).Date());
}

TEST_F(SpinningWheelManagerTest, AGoldSpinBoughtWithNoWheelRunningIsSpunOnceAtTheNextVisit) {
  OpenMenu();
  Prefs::SetInt(Wheel::kSpinsAvailable, 1);
  // With no wheel alive to spin it, the purchase can only be recorded as pending.
  OpenScene(GameScenes::kLevelScene);  // the menu left
  CompleteGoldPurchase();
  ASSERT_EQ(Wheel::PendingGoldSpins(), 1);
  const int coins = economy->GetCoins();
  // At start-up after a restart, on the next day: the day's spins are refilled and kept.
  engine::Prefs::Save();
  Restart();
  Boot();
  Prepare();
  // Must follow Prepare, which has just set the clock to the first day.
  At(kStart.AddDays(1));
  ASSERT_EQ(Wheel::PendingGoldSpins(), 1);
  NextSpinLands(1);  // 1000 coins
  OpenMenu();
  ASSERT_TRUE(wheel()->IsSpinning());
  EXPECT_EQ(Wheel::PendingGoldSpins(), 0);
  SkipAndCollect();
  // Slice 1 pays 1000 coins, times four for gold.
  EXPECT_EQ(economy->GetCoins(), coins + 4000);
  EXPECT_EQ(Spins(), 5);  // it took none of the day's spins
  EXPECT_TRUE(wheel()->SpinButtonParent->activeSelf());
  // A second visit shows that the pending spin was used up and isn't played or paid again.
  OpenMenu();
  EXPECT_FALSE(wheel()->IsSpinning());
  EXPECT_EQ(economy->GetCoins(), coins + 4000);
}

TEST_F(SpinningWheelManagerTest, AKillAtAnyStepOfAGoldSpinPaysItExactlyOnce) {
  OpenMenu();
  wheel()->ToggleSpinningWheelPanel(false);
  OpenScene(GameScenes::kLevelScene);
  CompleteGoldPurchase();
  // Taken after the purchase but before the spin, so the expected gain is the prize alone: 50
  // times four.
  const int coins = economy->GetCoins();
  engine::Prefs::Save();
  // Runs the whole spin once and collects the states to restart from. Each is then restored below
  // as if the app had died there.
  auto points = KillPoints([&] {
    NextSpinLands(0);  // 50 coins, x4
    OpenMenu();
    ASSERT_TRUE(wheel()->IsSpinning());
    SkipAndCollect();
  });
  // Without this, an empty list would let the loop pass without checking anything.
  ASSERT_GE(points.size(), 2u);
  for (size_t i = 0; i < points.size(); ++i) {
    KillAndRestart(points[i].disk, points[i].store);
    Prepare();
    OpenMenu();
    // Depending on the moment of the kill, the gold spin is either still to be played or already
    // turned into a prize. Both ways must end at the same balance.
    if (wheel()->IsSpinning()) SkipAndCollect();
    StepSeconds(1);
    EXPECT_EQ(economy->GetCoins(), coins + 200) << "kill " << i;
    EXPECT_EQ(Wheel::PendingGoldSpins(), 0) << "kill " << i;
  }
}

TEST_F(SpinningWheelManagerTest, AKillAtAnyStepOfTheFreeSpinPaysItsPrizeOnceAndSpendsTheSpinOnce) {
  OpenMenu();
  const int coins = economy->GetCoins();
  engine::Prefs::Save();
  auto points = KillPoints([&] {
    NextSpinLands(1);  // 1000 coins
    wheel()->Spin();
    SkipAndCollect();
  });
  ASSERT_GE(points.size(), 2u);
  for (size_t i = 0; i < points.size(); ++i) {
    KillAndRestart(points[i].disk, points[i].store);
    Prepare();
    // Nothing is spun or collected after the restart, so opening the menu alone has to bring the
    // balance to the full 1000 and leave the spin spent.
    OpenMenu();
    StepSeconds(1);
    EXPECT_EQ(economy->GetCoins(), coins + 1000) << "kill " << i;
    EXPECT_EQ(Spins(), 4) << "kill " << i;
    EXPECT_FALSE(wheel()->SpinButtonParent->activeSelf()) << "kill " << i;
  }
}

TEST_F(SpinningWheelManagerTest, EverySliceBoundaryBendsAndTicksTheFlipperOnce) {
  OpenMenu();
  NextSpinLands(5);
  wheel()->Spin();
  const float end = wheel()->SpinAngle;
  // Slices are 45 degrees wide, so slice 5 adds 225 to the base of 1462.5, giving 1687.5. The
  // tolerance is a quarter of a slice.
  EXPECT_NEAR(end, 1462.5f + 225, 11.25f);
  ASSERT_TRUE(app().StepUntil([] { return !wheel()->IsSpinning(); }, 6));
  EXPECT_FLOAT_EQ(wheel()->WheelAngle(), end);
  // 1687.5 / 45 is 37.5, so 37 boundaries are passed. The tolerance above can't change that:
  // 1676.25 gives 37.25 and 1698.75 gives 37.75.
  const int boundaries = static_cast<int>(std::floor(end / 45));
  EXPECT_EQ(wheel()->BendCount, boundaries);
  EXPECT_EQ(wheel()->TickCount, boundaries);
  EXPECT_NE(Layer(), nullptr);
}

TEST_F(SpinningWheelManagerTest, ASkipMidSpinLandsOnTheFinalAngleAndGrantsOnce) {
  OpenMenu();
  const int coins = economy->GetCoins();
  NextSpinLands(0);
  wheel()->Spin();
  StepSeconds(1.5);
  ASSERT_TRUE(wheel()->IsSpinning());
  wheel()->Skip();
  // The second call finds no spin running and must not grant another prize.
  wheel()->Skip();
  EXPECT_FLOAT_EQ(wheel()->WheelAngle(), wheel()->SpinAngle);
  EXPECT_FALSE(wheel()->IsSpinning());
  EXPECT_EQ(engine::Objects::FindObjectsOfType<RewardLayer>().size(), 1u);
  Layer()->CollectRewards();
  StepSeconds(6);  // the tween is gone: nothing ends the spin again
  EXPECT_EQ(economy->GetCoins(), coins + 50);
  EXPECT_EQ(Showing(), 0);
  // The collected layer is still in the scene but no longer showing, so a count of one means no
  // second prize was created.
  EXPECT_EQ(engine::Objects::FindObjectsOfType<RewardLayer>().size(), 1u);
}

TEST_F(SpinningWheelManagerTest, BombRocketAndShuffleGiveWayToCoinsBelowTheirLevels) {
  OpenMenu();
  struct Row {
    int level;
    bool bomb, rocket, shuffle;  // replaced by 10 coins
  };
  // Read by column, the bomb is a real prize from level 15 in these rows, the rocket from 25 and
  // the shuffle from 30. Below that, each one turns into 10 coins.
  for (const Row& row : {Row{9, true, true, true}, Row{15, false, true, true}, Row{25, false, false, true},
                         Row{30, false, false, false}}) {
    game().Level = row.level - 1;
    auto shown = [&](int slice) {
      // Wraps the slice's reward in a fresh object for every check, so a replacement made for one
      // level doesn't carry over to the next row.
      auto reward = std::make_shared<CollectionReward>(SpinningWheelUtils::CurrentRewards()[static_cast<size_t>(slice)]);
      return *wheel()->CheckAndReplaceWithCoins(reward)->GetRewardItem();
    };
    auto coins = [](const CollectionRewardItem& item) { return item.RewardType == Kind::Coins && item.RewardValue == 10; };
    EXPECT_EQ(coins(shown(3)), row.bomb) << row.level;
    EXPECT_EQ(coins(shown(5)), row.rocket) << row.level;
    EXPECT_EQ(coins(shown(7)), row.shuffle) << row.level;
    // Slice 2 is the control: it must keep its own prize at all four levels.
    EXPECT_FALSE(coins(shown(2))) << row.level;
  }
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  // This is level 6, lower than any row above. With the flag on, slice 7 keeps its prize here,
  // although the level alone would have turned it into coins.
  game().Level = 5;
  for (int slice : {2, 7}) {
    auto reward = std::make_shared<CollectionReward>(SpinningWheelUtils::CurrentRewards()[static_cast<size_t>(slice)]);
    EXPECT_NE(wheel()->CheckAndReplaceWithCoins(reward)->GetRewardItem()->RewardType, Kind::Coins) << slice;
  }
}

}  // namespace
