/*
 * Follows the piggy bank through its whole life: coins flown in from the level-won screen, the
 * menu's panels and offers, the breaking by purchase or video, and the payout. The fixture's Menu
 * sets the player's level and balance and loads the real menu scene; the balance lives in game()
 * and the flags in Prefs, so both outlast scene changes. The last cases record each saved state
 * during a payout or reward and restart from every one of them, to show that coins are credited
 * exactly once.
 */
#include <gtest/gtest.h>

#include <vector>

#include <functional>

#include "ShopFixture.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/LevelPass.h"
#include "menu/GrantJournal.h"
#include "menu/MenuSequence.h"
#include "menu/RewardSinks.h"
#include "shop/PiggyBankIndicatorManager.h"
#include "shop/PiggyBankManager.h"

using engine::Prefs;

namespace {

class PiggyBankTest : public ShopFixture {
 protected:
  // A player arriving in the menu at level P with a running bank holding `coins`.
  PiggyBankManager* Menu(int P, int coins, bool active = true) {
    game().Level = P - 1;
    game().PiggyBankCoins = coins;
    // With active false the flag is left as it stands, not cleared, so a bank started earlier in
    // the same test would still be running.
    if (active) Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    OpenScene(GameScenes::kMenuScene);
    StepSeconds(0.2);
    return PiggyBankManager::Instance();
  }
  static bool Shown(const char* name) { return engine::Objects::Find(name) != nullptr; }
};

TEST_F(PiggyBankTest, CapacityGrowsWithEveryBankBought) {
  // The capacity starts at 1000 and grows by 500 per bank bought, but stops at 2000: a seventh
  // bank adds nothing.
  for (auto [banks, capacity] : {std::pair{0, 1000}, {1, 1500}, {2, 2000}, {7, 2000}}) {
    EXPECT_EQ(PiggyBankManager::CapacityFor(banks), capacity) << banks;
  }
  // With the dynamic capacity off, the number of banks no longer matters and the configured
  // maximum holds.
  ABTestManager::PiggyBankConfig.DynamicCap = false;
  ABTestManager::PiggyBankConfig.PiggyBankMaximumCapacity = 800;
  EXPECT_EQ(PiggyBankManager::CapacityFor(3), 800);
}

// Won levels fill the bank through the level-won screen, one coin per star, until it is full.
TEST_F(PiggyBankTest, WonLevelsFillTheBankUpToItsCapacity) {
  game().Level = 19;
  game().PiggyBankCoins = 995;
  OpenScene(GameScenes::kLevelScene);
  LevelGoal::Instance()->starsNumber = 3;
  GameMenuManager::Instance()->ShowLevelPass();
  Step();
  PiggyBankIndicatorManager* widget = PiggyBankIndicatorManager::Instance();
  ASSERT_TRUE(widget) << "the widget takes the screen's piggy spot";
  EXPECT_FALSE(engine::Objects::Find("PiggyIndicator"));
  // One second in, the balance is still the old one: a coin is credited when it lands, not when
  // the screen opens. The further 2.5 seconds bring in all three, 995 + 3 = 998.
  StepSeconds(1.0);
  EXPECT_EQ(game().PiggyBankCoins, 995) << "the coins are still flying";
  StepSeconds(2.5);
  EXPECT_EQ(LevelPass::Instance()->coinsFlown, 3);
  EXPECT_EQ(game().PiggyBankCoins, 998) << "one coin per star, credited as each lands";
  EXPECT_EQ(widget->CoinCount->text(), "998");
  auto credited = sdk->CallsTo("TrackCustomEvent");
  auto it = std::find_if(credited.begin(), credited.end(),
                         [](const auto& c) { return c.args.value("name", "") == "piggy_bank_credited"; });
  ASSERT_NE(it, credited.end());
  // The three landings are reported in one event with their sum, together with the balance they
  // led to.
  EXPECT_EQ(it->args["properties"]["amount_given"], 3);
  EXPECT_EQ(it->args["properties"]["new_balance"], 998);

  // 998 of 1000 and three credits: the second fills it (transition icon), the third is lost;
  // both count as excess.
  const int excess = Prefs::GetInt(PiggyBankManager::kPiggyBankExcessCoins, 0);
  widget->UpdatePiggyBankCoins(1);
  EXPECT_EQ(widget->CoinCount->text(), "999");
  EXPECT_TRUE(widget->MiniIcon->activeSelf());
  widget->UpdatePiggyBankCoins(1);
  EXPECT_TRUE(widget->FullTransitionIcon->activeSelf());
  EXPECT_FALSE(widget->FullIcon->activeSelf());
  EXPECT_TRUE(widget->FullLabel->activeSelf());
  EXPECT_FALSE(widget->CoinGroup->activeSelf());
  widget->UpdatePiggyBankCoins(1);
  EXPECT_EQ(game().PiggyBankCoins, 1000);
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kPiggyBankExcessCoins, 0), excess + 2);
}

// The doubling video adds the stars once more, and the widget reports that credit too.
TEST_F(PiggyBankTest, TheDoublingVideoSendsASecondCreditedEvent) {
  game().Level = 19;
  game().PiggyBankCoins = 100;
  OpenScene(GameScenes::kLevelScene);
  LevelGoal::Instance()->starsNumber = 3;
  GameMenuManager::Instance()->ShowLevelPass();
  Step();
  ASSERT_TRUE(PiggyBankIndicatorManager::Instance());
  StepSeconds(3.5);
  // Gathers the amounts of all credit events since the start, so each check below sees the earlier
  // ones as well.
  auto credits = [this] {
    std::vector<int> amounts;
    for (const auto& c : sdk->CallsTo("TrackCustomEvent")) {
      if (c.args.value("name", "") == "piggy_bank_credited") amounts.push_back(c.args["properties"]["amount_given"]);
    }
    return amounts;
  };
  EXPECT_EQ(credits(), std::vector<int>{3});
  LevelPass::Instance()->DidWatchRV(true);
  Step();
  EXPECT_EQ(credits(), (std::vector<int>{3, 3})) << "the stars the video added";
  // A second answer from the video must not add the stars again.
  LevelPass::Instance()->DidWatchRV(true);
  Step();
  EXPECT_EQ(credits().size(), 2u) << "the video doubles once";
}

TEST_F(PiggyBankTest, TheWidgetWaitsForTheStartLevelAndBuildsWithoutStoreFillTo200) {
  game().Level = 9;  // next level 10 = the start level: not yet
  OpenScene(GameScenes::kLevelScene);
  GameMenuManager::Instance()->ShowLevelPass();
  Step();
  EXPECT_FALSE(PiggyBankIndicatorManager::Instance());
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(LevelPass::Instance()->starsText->gameObject())->anchoredPosition().x,
                  LevelPass::kStarsTextX + PiggyBankIndicatorManager::kStarShift)
      << "the stars move over to the bank's place";
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(LevelPass::Instance()->starPart.Get())->anchoredPosition().x,
                  LevelPass::kStarIconX + PiggyBankIndicatorManager::kStarShift)
      << "the star leaves from its icon";

  // With the store off, the limit is 200 instead of a first bank's 1000, so 150 + 100 stops at 200
  // and not at 250.
  sdk->storeEnabled = false;
  game().Level = 30;
  game().PiggyBankCoins = 150;
  OpenScene(GameScenes::kMenuScene);
  OpenScene(GameScenes::kLevelScene);
  GameMenuManager::Instance()->ShowLevelPass();
  Step();
  PiggyBankIndicatorManager* widget = PiggyBankIndicatorManager::Instance();
  ASSERT_TRUE(widget);
  widget->UpdatePiggyBankCoins(100);
  EXPECT_EQ(game().PiggyBankCoins, 200);
}

// The pop-ups of the menu start: the unlock panel while no bank runs, the video offer and the
// bank-full reminder with their level cooldowns.
TEST_F(PiggyBankTest, MenuPopUpsFollowTheirLevels) {
  PiggyBankManager* piggy = Menu(9, 0, false);
  ASSERT_TRUE(piggy);
  EXPECT_FALSE(piggy->AddedToMenuSequence) << "locked below the start level";
  EXPECT_TRUE(MenuSequence::Instance()->ActionsPop.empty());

  piggy = Menu(12, 0, false);
  EXPECT_TRUE(piggy->AddedToMenuSequence);
  // The first video offer is set three levels ahead, 12 + 3 = 15. Once an offer is due, the next
  // one waits ten levels, which gives 25 below.
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kPiggyBankRVPopupLevel), 15);
  StepSeconds(1);
  ASSERT_TRUE(Shown(PiggyBankManager::kUnlockPanel));
  EXPECT_EQ(piggy->UnlockText->text(), "PB_Unlocked");
  piggy->StartPiggyBank();
  EXPECT_FALSE(Shown(PiggyBankManager::kUnlockPanel));
  EXPECT_TRUE(Shown(PiggyBankManager::kIndicator));
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kIsPiggyBankActive), 1);

  piggy = Menu(15, 400);
  EXPECT_TRUE(piggy->IsRVPanel);
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kPiggyBankRVPopupLevel), 25) << "the next one no earlier than 25";
  StepSeconds(1);
  EXPECT_TRUE(Shown(PiggyBankManager::kProgressPanel));
  piggy->ToggleProgressPanel(false);
  EXPECT_FALSE(piggy->IsRVPanel);

  // The full-bank reminder keeps a level of its own, ten ahead: 16 + 10 = 26. The indicator shows
  // its full label in place of the count.
  piggy = Menu(16, 1000);
  EXPECT_FALSE(piggy->IsRVPanel) << "a full bank gets no video offer";
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kPiggyBankFullPopupLevel), 26);
  EXPECT_TRUE(piggy->IndicatorFullLabel->activeSelf());
  EXPECT_FALSE(piggy->IndicatorCount->gameObject()->activeSelf());
}

TEST_F(PiggyBankTest, AGreyedBreakButtonSaysHowManyCoinsTheBankStillNeeds) {
  struct Case {
    int coins;
    bool greyed;
    const char* reason;
  };
  // No bank has been bought yet, so the capacity is 1000 and the text names the rest: 1000 - 600 =
  // 400.
  for (const Case& c : {Case{600, true, "Break it once full: 400 coins to go"},
                        Case{990, true, "Break it once full: 10 coins to go"}, Case{1000, false, ""}}) {
    SCOPED_TRACE(c.coins);
    Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);  // the break view, not the video offer
    PiggyBankManager* piggy = Menu(20, c.coins);
    piggy->IsRVPanel = false;
    piggy->ToggleProgressPanel(true);
    ASSERT_TRUE(piggy->BreakReasonText);
    EXPECT_EQ(piggy->BreakButtons[0]->greyscale(), c.greyed);
    EXPECT_EQ(piggy->BreakReasonText->gameObject()->activeSelf(), c.greyed);
    if (c.greyed) {
      EXPECT_EQ(piggy->BreakReasonText->text(), c.reason);
    }
    piggy->ToggleProgressPanel(false);
  }
}

// A full bank broken by its purchase pays out once; the claim leads to the next bank.
TEST_F(PiggyBankTest, BreakingByPurchasePaysOutAndStartsOver) {
  PiggyBankManager* piggy = Menu(20, 600);
  piggy->OnBreakButtonClicked();
  Step();
  EXPECT_EQ(economy->GetCoins(), 0) << "below capacity nothing is bought";
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kIsNotFirstPiggyBank), 1);

  piggy = Menu(20, 1000);
  piggy->OnBreakButtonClicked();
  Step();
  // The coins are in before the breaking animation or the claim is run, so a player who leaves at
  // that point has already been paid.
  EXPECT_EQ(economy->GetCoins(), 1000);
  EXPECT_EQ(game().PiggyBankCoins, 0);
  EXPECT_EQ(game().BroughtPiggyBanks, 1);
  EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kIsPiggyBankActive), 0);
  ASSERT_TRUE(Shown(PiggyBankManager::kBreakPanel));
  EXPECT_FALSE(piggy->ClaimButton->activeSelf());
  piggy->BreakPiggyBank();
  // The reward appears within 1.1 seconds and the claim button only after it, which is why the two
  // waits are separate.
  StepSeconds(1.1);
  EXPECT_TRUE(piggy->RewardGroup->activeSelf());
  EXPECT_EQ(piggy->RewardText->text(), "1000");
  StepSeconds(0.2);
  ASSERT_TRUE(piggy->ClaimButton->activeSelf());
  piggy->ToggleBreakPanel(false);
  EXPECT_FALSE(Shown(PiggyBankManager::kBreakPanel));
  EXPECT_FALSE(Shown(PiggyBankManager::kIndicator));
  // The unlock panel comes back some time after the claim, now with the text for a new bank
  // instead of the first one.
  StepSeconds(3);
  ASSERT_TRUE(Shown(PiggyBankManager::kUnlockPanel));
  EXPECT_EQ(piggy->UnlockText->text(), "PB_New");
  piggy->StartPiggyBank();
  EXPECT_EQ(piggy->PiggyBankMaximumCapacity, 1500) << "the second bank is bigger";
}

// Bought while the menu was not open (the level's shop, or a late answer): paid at the next
// menu start, once.
TEST_F(PiggyBankTest, ABankBoughtOutsideTheMenuIsPaidAtTheNextMenuOnce) {
  game().PiggyBankCoins = 1000;
  game().Level = 20;
  OpenScene(GameScenes::kLevelScene);
  // The level scene has no bank to take the purchase, so it is kept and no coins are paid yet.
  Buy("piggybank");
  EXPECT_EQ(economy->GetCoins(), 0);
  EXPECT_EQ(ShopManager::KeptPurchases().size(), 1u);
  Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
  OpenScene(GameScenes::kMenuScene);
  EXPECT_EQ(economy->GetCoins(), 1000);
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  EXPECT_TRUE(Shown(PiggyBankManager::kBreakPanel));
  // Another trip through the level shows that the kept purchase was used up by its first payment.
  OpenScene(GameScenes::kLevelScene);
  OpenScene(GameScenes::kMenuScene);
  EXPECT_EQ(economy->GetCoins(), 1000);
}

TEST_F(PiggyBankTest, RewardsOfPiggyCoinsGoIntoTheMenusBank) {
  PiggyBankManager* piggy = Menu(20, 100);
  // The sink is set while the menu is loaded and empty in the level, so it has to be tested before
  // it is called.
  ASSERT_TRUE(RewardSinks::piggyBank);
  RewardSinks::piggyBank(165);
  EXPECT_EQ(piggy->PiggyBankCoins, 265);
  EXPECT_EQ(game().PiggyBankCoins, 265);
  OpenScene(GameScenes::kLevelScene);
  EXPECT_FALSE(RewardSinks::piggyBank) << "no bank in the level: the reward drops the credit";
}

TEST_F(PiggyBankTest, VideoCoinsCountUpAndAVideoBreaksTheBank) {
  Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 100);  // no pop-up of its own now
  PiggyBankManager* piggy = Menu(20, 950);
  piggy->ShowProgressPanel();
  piggy->AddPiggyBankRVCoins(true);
  EXPECT_EQ(game().PiggyBankCoins, 1000) << "950 + 300 clamped to the capacity";
  std::vector<std::string> shown;
  Step();
  // Each pass reads the text and then runs 6 steps, in which the count rises by 2. Reading i is
  // therefore 952 + 2i, which makes 990 at i = 19; the half second after the loop covers the last
  // 10 coins.
  for (int i = 0; i < 20; ++i) {
    shown.push_back(piggy->ProgressCount->text());
    Step(6);
  }
  EXPECT_EQ(shown.front(), "952 / 1000") << "steps of max(1, 50 / 20) = 2 coins";
  EXPECT_EQ(shown[19], "990 / 1000");
  StepSeconds(0.5);
  EXPECT_EQ(piggy->ProgressCount->text(), "1000 / 1000");
  EXPECT_TRUE(piggy->BreakButtonParent->activeSelf());

  // Full: no count-up, the refresh at once.
  piggy->AddPiggyBankRVCoins(true);
  EXPECT_EQ(game().PiggyBankCoins, 1000);

  piggy->BreakPiggyBankWithRV(true);
  EXPECT_EQ(economy->GetCoins(), 1000);
  EXPECT_EQ(game().PiggyBankCoins, 0);
  EXPECT_TRUE(Shown(PiggyBankManager::kBreakPanel));
  EXPECT_FALSE(Shown(PiggyBankManager::kProgressPanel));
}

// A bank broken by a purchase or by a video, the run killed after each saved step of it: the next
// menu pays the bank once and leaves it empty; a start after that changes nothing.
TEST_F(PiggyBankTest, APayoutKilledMidwayIsPaidOnceAndTheBankIsEmpty) {
  struct Row {
    const char* how;
    std::function<void(PiggyBankManager&)> breakIt;
  };
  // The purchase needs a step for the store's answer, while the video pays within the call.
  const Row rows[] = {{"bought", [this](PiggyBankManager& p) { p.OnBreakButtonClicked(); Step(); }},
                      {"video", [](PiggyBankManager& p) { p.BreakPiggyBankWithRV(true); }}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    const int coins = economy->GetCoins();
    const int bought = game().BroughtPiggyBanks;
    // Worked out anew for each row, because the bank broken in the first one raises the next
    // capacity: 1000 for the purchase, then 1500 for the video.
    const int full = PiggyBankManager::CapacityFor(bought);
    PiggyBankManager* piggy = Menu(20, full);
    // Runs the payout to its end and returns the disk and store state after each write made on the
    // way.
    auto points = KillPoints([&] { row.breakIt(*piggy); });
    ASSERT_EQ(economy->GetCoins(), coins + full);
    ASSERT_GE(points.size(), 3u);  // the payout noted, the bank emptied, the coins credited
    auto expectPaidOnce = [&](const char* when) {
      SCOPED_TRACE(when);
      EXPECT_EQ(economy->GetCoins(), coins + full);
      EXPECT_EQ(game().PiggyBankCoins, 0);
      EXPECT_EQ(game().BroughtPiggyBanks, bought + 1);
      EXPECT_TRUE(ShopManager::KeptPurchases().empty());
      EXPECT_TRUE(sdk->unfinished.empty());
      // The default is 1, so a missing key fails the check: the flag must really have been saved
      // as 0.
      EXPECT_EQ(Prefs::GetInt(PiggyBankManager::kIsPiggyBankActive, 1), 0);
    };
    expectPaidOnce("the run itself");
    for (size_t k = 0; k < points.size(); ++k) {
      SCOPED_TRACE("killed after write " + std::to_string(k));
      KillAndRestart(points[k].disk, points[k].store);
      OpenScene(GameScenes::kMenuScene);
      expectPaidOnce("at the next menu");
      // Saves what the recovery left and starts once more, so a payment repeated at a later start
      // would show up.
      Prefs::Save();
      Restart();
      Boot();
      OpenScene(GameScenes::kMenuScene);
      expectPaidOnce("one start later");
    }
    // The next row starts from the last restart's state.
    OpenScene(GameScenes::kLevelScene);
  }
}

// Piggy-bank coins of a reward that a kill left in the grant journal: the menu's recovery runs
// before the bank exists, so they wait for it and go in once; with the feature off they drop.
TEST_F(PiggyBankTest, PiggyCoinsAKillLeftInTheJournalWaitForTheBank) {
  using Kind = CollectionRewardItem::CollectionRewardType;
  Menu(20, 100);
  auto points = KillPoints([] {
    // Opens an entry for 165 coins, grants it and closes it. Each stage is saved, so the recorded
    // points cover a kill before, during and after the credit.
    const int id = GrantJournal::Open({GrantJournal::BaseLine(static_cast<int>(Kind::PiggyBankCoins), 165)});
    GrantJournal::GrantAllBase(id, PlacementType::FreeChest, true);
    GrantJournal::Close(id);
  });
  ASSERT_EQ(game().PiggyBankCoins, 265);
  ASSERT_GE(points.size(), 4u);
  for (size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k));
    KillAndRestart(points[k].disk, points[k].store);
    OpenScene(GameScenes::kMenuScene);
    // 100 + 165 from every point: before the credit the journal has to supply it, and after the
    // credit it must not add it again.
    EXPECT_EQ(game().PiggyBankCoins, 265);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    Prefs::Save();
    Restart();
    Boot();
    OpenScene(GameScenes::kMenuScene);
    EXPECT_EQ(game().PiggyBankCoins, 265) << "once";
  }
  // Killed before the credit, the feature then switched off: nothing waits, the coins drop.
  KillAndRestart(points.front().disk, points.front().store);
  // Set after the restart and before the menu loads, so the recovery already finds the feature
  // off. The first point lies before the credit, so the balance stays at 100 and the entry must go
  // without being paid.
  ABTestManager::PiggyBankConfig.PiggyBank = false;
  OpenScene(GameScenes::kMenuScene);
  EXPECT_EQ(game().PiggyBankCoins, 100);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
}

}  // namespace
