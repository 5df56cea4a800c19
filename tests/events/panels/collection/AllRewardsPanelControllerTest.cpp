/*
 * Drives the claim-all panel inside a real menu, from the request to the payout. ShowPanel only
 * queues a showing; the menu's queue opens it later, and GrantRewards pays its totals, closes the
 * panel and frees the queue for the next one. A showing is also kept in the prefs until it is
 * paid, so the later tests restart the game from a quit or from a kept disk and compare the
 * balances. Because showings open with a delay, a test has to call UntilOpen before it reads cells
 * or claims.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/panels/MenuEventsTable.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/pass/EventRewardCell.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "menu/RewardSinks.h"
#include "shop/PiggyBankManager.h"

using engine::Prefs;
using Kind = CollectionRewardType;
using Item = CollectionRewardItem;

namespace {

// The real menu of a player on level 150, with only the claim-all panel among the events.
class AllRewardsPanelControllerTest : public MenuFixture {
 protected:
  // Prepare has to come before OpenMenu, since the menu is built from the events table and the
  // saved level that Prepare sets.
  void SetUp() override {
    MenuFixture::SetUp();
    Prepare();
    OpenMenu();
    StepSeconds(0.5);
  }
  void Prepare() {
    MenuEventsTable::Install();
    // Static, so the rows outlive this call. They are cleared first because Prepare runs again at
    // each Restart and would otherwise list the panel twice.
    static std::vector<MenuEvents::Row> rows;
    rows.clear();
    for (const MenuEvents::Row& row : MenuEvents::Table()) {
      if (std::string_view(row.name) == "AllRewardsPanelController") rows.push_back(row);
    }
    MenuEvents::SetTable(rows);
    game().Level = 150;
    game().Save();
    StoreLives(5);
    Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 1000);
    Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 1000);
    Prefs::Save();
  }
  // A new run on the disk as a kill left it (or as a quit leaves it), up to its menu.
  void Restart(const TempDir* disk) {
    // Writes pending prefs out, so that a restart with a null disk finds what the run had set.
    // With a disk given, the folder is emptied and refilled from the copy, so this save does not
    // reach the new run.
    Prefs::Save();
    RestartWith([&](const std::string& folder) {
      if (!disk) return;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk->path(), folder, std::filesystem::copy_options::recursive);
    });
    StartServices();
    Prepare();
    OpenMenu();
    StepSeconds(0.5);
  }
  static AllRewardsPanelController* Panel() { return AllRewardsPanelController::Instance(); }
  // Tests each link, because the panel controller may not exist yet while a menu is loading.
  static bool Open() { return Panel() && Panel()->Panel && Panel()->Panel->activeSelf(); }
  // Waits for the queue to open the next showing.
  void UntilOpen() { ASSERT_TRUE(app().StepUntil([] { return Open(); }, 3)) << "no showing opens"; }
  static CollectionReward Gift(std::vector<Item> items) {
    return CollectionReward(std::move(items), CollectionReward::BundleType::Gift, 0);
  }
  // The part's example: a gift of 100 coins, a gift of 150 coins and 2 rockets, a rocket.
  static std::vector<CollectionReward> Example() {
    return {Gift({{Kind::Coins, 100}}), Gift({{Kind::Coins, 150}, {Kind::Rocket, 2}}),
            CollectionReward(Item(Kind::Rocket, 1))};
  }
  void Show(std::vector<CollectionReward> rewards, std::vector<bool> filter,
            PlacementType placement = PlacementType::VuzaZid, const char* title = "Farm_Day_Rewards") {
    Panel()->ShowPanel(title, rewards, filter, {}, placement);
  }
  // Indices of the active cells. A cell's index is the number of its reward kind: 0 is coins, 2
  // rockets, 5 paints, 7 skip-its, 12 double rewards.
  static std::vector<int> ShownCells() {
    std::vector<int> shown;
    for (size_t c = 0; c < Panel()->RewardVisualizers.size(); ++c) {
      if (Panel()->RewardVisualizers[c]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(c));
    }
    return shown;
  }
  // Gives -1 for a cell without a reward, so that it can't be mistaken for a total of 0.
  static int CellValue(int c) {
    auto& reward = Panel()->RewardVisualizers[static_cast<size_t>(c)]->CollectionReward;
    return reward && reward->RewardItem ? reward->RewardItem->RewardValue : -1;
  }
  // Item transactions reported with that placement, as (kind of report, units).
  int UnitsReported(PlacementType placement) const {
    int units = 0;
    // Units of different kinds are added together: 250 coins and 3 rockets count as 253. A call
    // without a placement reads as -1 and is left out.
    for (const auto& call : sdk->CallsTo("TrackItemTransaction")) {
      if (call.args.value("placement", -1) == static_cast<int>(placement)) units += call.args.value("nbUnits", 0);
    }
    return units;
  }
};

TEST_F(AllRewardsPanelControllerTest, TwoGiftsAndARocketGiveTwoCellsPaidOnceWithTheShowingsPlacement) {
  const int coins = economy->GetCoins(), rockets = economy->GetRocket();
  // Equal kinds are added up across the rewards: 100 + 150 = 250 coins in cell 0 and 2 + 1 = 3
  // rockets in cell 2.
  Show(Example(), {false, false, false});
  EXPECT_FALSE(Open()) << "queued, not shown at once";
  UntilOpen();
  EXPECT_EQ(Panel()->TitleText->text(), Localization::GetTranslation("Farm_Day_Rewards"));
  EXPECT_EQ(ShownCells(), (std::vector<int>{0, 2}));
  EXPECT_EQ(CellValue(0), 250);
  EXPECT_EQ(CellValue(2), 3);
  Panel()->GrantRewards();
  EXPECT_FALSE(Open());
  EXPECT_EQ(economy->GetCoins(), coins + 250);
  EXPECT_EQ(economy->GetRocket(), rockets + 3);
  EXPECT_EQ(UnitsReported(PlacementType::VuzaZid), 253);
  EXPECT_TRUE(AllRewardsPanelController::StoredShowings().empty());
  // Leaves time for a second opening or a late payout to show itself before the coins are compared
  // again.
  StepSeconds(5);
  EXPECT_TRUE(MenuSequence::Instance()->IsSequenceEmpty()) << "the queue is free again";
  EXPECT_EQ(economy->GetCoins(), coins + 250);
}

TEST_F(AllRewardsPanelControllerTest, EverythingFilteredOutStillOpensWithNoCellAndClaimGrantsNothing) {
  const int coins = economy->GetCoins();
  // A true entry in the filter leaves the reward at that index out of both the cells and the
  // payout. With nothing left to pay, the claim must still close the panel and release the queue.
  Show(Example(), {true, true, true});
  UntilOpen();
  EXPECT_TRUE(ShownCells().empty());
  Panel()->GrantRewards();
  EXPECT_FALSE(Open());
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  EXPECT_TRUE(MenuSequence::Instance()->ActionsPop.empty()) << "the queue is released";
}

TEST_F(AllRewardsPanelControllerTest, ShownCellsScaleInAnEighthOfASecondApartWhateverTheirKind) {
  // The delay counts shown cells, not cell indices. Counted by index, cell 12 would start only
  // after 12 * 0.125 = 1.5 s and would still be at 0 when the last check runs at 0.8 s.
  Show({CollectionReward(Item(Kind::Coins, 5)), CollectionReward(Item(Kind::SkipIts, 1)),
        CollectionReward(Item(Kind::X2Reward, 15))},
       {false, false, false});
  UntilOpen();
  ASSERT_EQ(ShownCells(), (std::vector<int>{0, 7, 12}));
  auto scale = [](int c) { return Panel()->RewardVisualizers[static_cast<size_t>(c)]->transform().localScale().x; };
  EXPECT_FLOAT_EQ(scale(12), 0);
  StepSeconds(0.2);
  EXPECT_GT(scale(0), 0);
  EXPECT_GT(scale(7), 0) << "the second starts at 0.125 s";
  EXPECT_FLOAT_EQ(scale(12), 0) << "the third waits until 0.25 s";
  StepSeconds(0.6);
  for (int c : {0, 7, 12}) EXPECT_NEAR(scale(c), 1, 1e-4) << c;
}

TEST_F(AllRewardsPanelControllerTest, FewerCellsThanKindsStillPaysAndExtraCellsStayHidden) {
  const int coins = economy->GetCoins(), rockets = economy->GetRocket();
  auto& cells = Panel()->RewardVisualizers;
  // Hidden before the list is cut, because the panel can no longer reach them through the list
  // afterwards.
  for (size_t c = 2; c < cells.size(); ++c) cells[c]->gameObject()->SetActive(false);
  cells.resize(2);  // coins and bombs only
  Show(Example(), {false, false, false});
  UntilOpen();
  EXPECT_EQ(ShownCells(), (std::vector<int>{0}));
  Panel()->GrantRewards();
  EXPECT_EQ(economy->GetCoins(), coins + 250);
  EXPECT_EQ(economy->GetRocket(), rockets + 3) << "a kind without a cell is paid, not shown";
  // More cells than kinds: the extra ones stay hidden.
  for (int extra = 0; extra < 21; ++extra) {
    cells.push_back(EventRewardCell::Build(Panel()->Panel.Get(), "Extra" + std::to_string(extra), {}, 100));
    // Switched on by hand, so that the check below shows that opening the panel hides the cells it
    // has no reward for.
    cells.back()->gameObject()->SetActive(true);
  }
  Show(Example(), {false, false, false});
  UntilOpen();
  EXPECT_EQ(ShownCells(), (std::vector<int>{0, 2})) << "cells 2 and on, as extras, show only kind 2";
  Panel()->GrantRewards();
}

TEST_F(AllRewardsPanelControllerTest, TwoShowingsInARowOpenOneAfterTheOtherEachWithItsOwnTitleTotalsAndPlacement) {
  // Only the first gift passes this filter, so the first showing is worth 100 coins and the second
  // 7 paints; the reported units per placement show that the two don't mix.
  Show(Example(), {false, true, true}, PlacementType::VuzaZid, "Farm_Day_Rewards");
  Show({CollectionReward(Item(Kind::Paints, 7))}, {false}, PlacementType::CollectorsPass, "Claim_All_Button");
  EXPECT_EQ(Panel()->QueuedShowings(), 2);
  UntilOpen();
  EXPECT_EQ(Panel()->TitleText->text(), Localization::GetTranslation("Farm_Day_Rewards"));
  EXPECT_EQ(ShownCells(), (std::vector<int>{0}));
  EXPECT_EQ(CellValue(0), 100);
  Panel()->GrantRewards();
  UntilOpen();
  EXPECT_EQ(Panel()->TitleText->text(), Localization::GetTranslation("Claim_All_Button"));
  EXPECT_EQ(ShownCells(), (std::vector<int>{5}));
  Panel()->GrantRewards();
  EXPECT_FALSE(Open());
  EXPECT_EQ(UnitsReported(PlacementType::VuzaZid), 100);
  EXPECT_EQ(UnitsReported(PlacementType::CollectorsPass), 7);
}

TEST_F(AllRewardsPanelControllerTest, TheTotalsAreGroupedWhenTheShowingOpensAndPaidAsThenShown) {
  // Below level 100 a bundle's skip-its give way.
  const CollectionReward gift = Gift({{Kind::Coins, 40}, {Kind::SkipIts, 2}});
  Show({gift}, {false});
  // Changed between the request and the opening: the missing skip-its cell shows that the rules
  // are applied at the opening, with level 95, and not when ShowPanel was called with level 150.
  game().Level = 95;  // before the queue reaches it
  UntilOpen();
  EXPECT_EQ(ShownCells(), (std::vector<int>{0}));
  game().Level = 150;  // the rules would give the skip-its now
  const std::string skipIts = RewardSinks::Balance(static_cast<int>(Kind::SkipIts));
  Panel()->GrantRewards();
  EXPECT_EQ(RewardSinks::Balance(static_cast<int>(Kind::SkipIts)), skipIts) << "what the showing opened with";
}

// --- paid once whenever the game stops ---

TEST_F(AllRewardsPanelControllerTest, AShowingQueuedOrOpenAtAQuitIsShownAgainAndPaidOnce) {
  const int coins = economy->GetCoins();
  struct Case {
    const char* name;
    bool open;
  } cases[] = {{"queued", false}, {"open", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each case, since the balance carries over: each round adds 250, which gives
    // the 500 checked at the end.
    const int before = economy->GetCoins();
    // The single rocket is filtered out, while both gifts stay in, so the coins still come to 250.
    Show(Example(), {false, false, true});
    if (c.open) UntilOpen();
    Restart(nullptr);
    UntilOpen();
    EXPECT_EQ(CellValue(0), 250);
    Panel()->GrantRewards();
    EXPECT_EQ(economy->GetCoins(), before + 250);
    Restart(nullptr);
    StepSeconds(2);
    EXPECT_FALSE(Open()) << "a quit after the press pays nothing more";
    EXPECT_EQ(economy->GetCoins(), before + 250);
  }
  EXPECT_EQ(economy->GetCoins(), coins + 500);
}

TEST_F(AllRewardsPanelControllerTest, AMenuLoadedAgainWithTheShowingQueuedShowsItOnce) {
  const int coins = economy->GetCoins();
  Show(Example(), {false, false, false});
  // Loads the menu while the showing is still queued. It is then known both from the request and
  // from the prefs, and must not open twice.
  OpenMenu();
  StepSeconds(0.5);
  UntilOpen();
  Panel()->GrantRewards();
  StepSeconds(3);
  EXPECT_FALSE(Open());
  EXPECT_EQ(economy->GetCoins(), coins + 250);
}

TEST_F(AllRewardsPanelControllerTest, AKillAtAnyStepPaysTheShowingOnce) {
  const int coins = economy->GetCoins(), rockets = economy->GetRocket();
  // Runs the whole showing once and keeps copies of the disk taken along the way; each copy is
  // then played on as if the game had stopped there.
  auto disks = KillPoints([this] {
    Show(Example(), {false, false, false});
    UntilOpen();
    Panel()->GrantRewards();
  });
  ASSERT_GE(disks.size(), 4u);
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    // The disk replaces all saved data, so gains don't add up from one round to the next, and each
    // round is compared with the balances read before the first.
    Restart(disks[i].get());
    StepSeconds(1.5);
    // A copy from before the claim opens the showing again and needs the press; in a copy from
    // after it, the restarted menu has to settle what is left without one.
    if (Open()) Panel()->GrantRewards();
    StepSeconds(1.5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(economy->GetCoins(), coins + 250);
    EXPECT_EQ(economy->GetRocket(), rockets + 3);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    EXPECT_TRUE(AllRewardsPanelController::StoredShowings().empty());
  }
}

TEST_F(AllRewardsPanelControllerTest, AStoredShowingThatCannotBeReadIsDroppedWithALine) {
  // The list names showing 7 and an entry that is not a number, and the text stored for showing 7
  // can't be read either. Both must go, or the list would not end up empty.
  Prefs::SetString(AllRewardsPanelController::kShowingsKey, "7,x");
  Prefs::SetString("AllRewardsShowing_7", "28|Farm_Day_Rewards|1,2");
  Restart(nullptr);
  StepSeconds(2);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(AllRewardsPanelController::StoredShowings().empty());
}

}  // namespace
