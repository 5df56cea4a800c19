#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/present/ui/Button.h"
#include "menu/AdsGameManager.h"
#include "menu/ChestManager.h"
#include "menu/CollectionReward.h"
#include "menu/Gift_Button.h"
#include "menu/GrantJournal.h"
#include "menu/MenuFixture.h"
#include "menu/RewardItem.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "menu/RewardSystem.h"

using engine::Prefs;
using Kind = CollectionRewardItem::CollectionRewardType;

namespace {

struct Wallet {
  int coins = 0, bombs = 0, tickets = 0;
  bool operator==(const Wallet&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Wallet& w) {
  return out << "{" << w.coins << " coins, " << w.bombs << " bombs, " << w.tickets << " tickets}";
}

// The two menu screens whose video button a ticket stands in for and whose grant is journaled:
// the level chest's second draw and the reward layer's doubling. Each shows its offer, has its
// video button pressed and can be closed; the wallet changes are what each step pays.
class TicketGrantTest : public MenuFixture {
 protected:
  static constexpr int kTickets = 5;

  struct Caller {
    const char* name;
    std::function<void(TicketGrantTest&)> show;  // up to its video offer
    engine::Button* (*video)(TicketGrantTest&);
    std::function<void(TicketGrantTest&)> close;  // the exit, or the collection
    Wallet offer;                                 // paid without the video, once the showing is over
    Wallet withVideo;                             // paid with the video (the ticket spent)
  };

  void SetUp() override {
    MenuFixture::SetUp();
    Configure();
    game().Level = 14;  // next level 15: coins and bombs
    Begin(kTickets);
  }
  // Each case from the same wallet: the chest's bombs the first ones again.
  void Begin(int tickets) {
    game().SkipIt = tickets;
    game().Save();
    Prefs::DeleteKey(Gift_Button::kFirstBombCounter);
    start = Now();
  }
  // Set again after each start, which reads the configuration anew.
  static void Configure() {
    ABTestManager::PiggyBankConfig.PiggyBank = false;  // only the chest in the menu queue
    ABTestManager::GlobalConfig.SkipItStart = 1;       // tickets stand in for videos from level 1
  }
  Wallet Now() { return {economy->GetCoins(), economy->GetBoom(), game().SkipIt}; }
  Wallet Paid() {
    const Wallet now = Now();
    return {now.coins - start.coins, now.bombs - start.bombs, now.tickets - start.tickets};
  }

  static void ShowChest(TicketGrantTest& t) {
    Prefs::SetInt(ChestManager::kChestNumber, 1);
    t.OpenMenu();
    t.StepSeconds(0.5);
    ASSERT_TRUE(ChestManager::Instance()->chestLayer->activeSelf());
    ASSERT_TRUE(ChestButton(ChestManager::Instance()->openButton)->Click());
    t.StepSeconds(4.1);  // the close step offers the video
  }
  static engine::Button* ChestButton(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::Button>();
  }
  static engine::Button* ChestVideo(TicketGrantTest&) { return ChestButton(ChestManager::Instance()->openRVButton); }
  static void ExitChest(TicketGrantTest&) { ChestButton(ChestManager::Instance()->exitButton)->Click(); }

  static void ShowReward(TicketGrantTest& t) {
    t.OpenMenu();
    t.reward = std::make_unique<CollectionReward>(CollectionRewardItem(Kind::Coins, 50));
    t.layer = RewardSystem::Instance()->InitRewardLayer();
    CollectionReward* reward = t.reward.get();
    t.layer->ShowActiveReward(reward->GetRewardItem()->ToChestReward(), nullptr,
                              engine::Callback<>::Closure([reward] { reward->Grant(PlacementType::FreeChest, true); }),
                              0, nullptr, 1, true, "", true);
    t.StepSeconds(0.6);
  }
  static engine::Button* RewardVideo(TicketGrantTest& t) { return t.layer->popUp->RV->GetComponent<engine::Button>(); }
  static void CollectReward(TicketGrantTest& t) { t.layer->popUp->CollectRewards(); }

  const std::vector<Caller> kCallers = {
      {"level chest", ShowChest, ChestVideo, ExitChest, {30, 3, 0}, {60, 4, -1}},
      {"reward layer", ShowReward, RewardVideo, CollectReward, {50, 0, 0}, {100, 0, -1}},
  };

  // A new run on the disk, up to its menu, which finishes what the killed run left.
  Wallet PaidAfterRestartFrom(const TempDir& disk) {
    RestartFrom(disk);
    StepSeconds(1);
    Configure();
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    return Paid();
  }
  void ExpectAnotherStartAddsNothing() {
    const Wallet paid = Paid();
    Restart();
    StartServices();
    OpenMenu();
    StepSeconds(1);
    Configure();
    EXPECT_EQ(Paid(), paid) << "a further start adds nothing";
  }
  void ExpectAfterRestarts(const TempDir& disk, const Wallet& paid) {
    EXPECT_EQ(PaidAfterRestartFrom(disk), paid);
    ExpectAnotherStartAddsNothing();
  }

  Wallet start;
  std::unique_ptr<CollectionReward> reward;
  engine::Ref<RewardLayer> layer;
};

TEST_F(TicketGrantTest, ADoubleTapOnTheVideoButtonPaysOnceWithATicketOrAVideo) {
  for (const Caller& caller : kCallers) {
    for (bool ticket : {true, false}) {
      SCOPED_TRACE(std::string(caller.name) + (ticket ? ", ticket" : ", video"));
      Begin(ticket ? kTickets : 0);
      caller.show(*this);
      engine::Button* video = caller.video(*this);
      video->Click();
      video->Click();
      StepSeconds(0.5);
      video->Click();
      StepSeconds(1.0);
      caller.close(*this);
      StepSeconds(4.5);
      Wallet paid = caller.withVideo;
      if (!ticket) paid.tickets = 0;
      EXPECT_EQ(Paid(), paid);
      EXPECT_EQ(sdk->CallsTo("ShowRewardedVideo").size(), ticket ? 0u : 1u);
      ExpectAfterRestarts(*CopyOfData(), paid);
    }
  }
}

TEST_F(TicketGrantTest, AnOfferClosedOrGoneWithinTheSecondCostsNoTicket) {
  struct Ending {
    const char* name;
    std::function<void(const Caller&)> end;
  };
  const std::vector<Ending> endings = {
      {"closed", [this](const Caller& c) { c.close(*this); }},
      {"scene left", [this](const Caller&) { OpenMenu(); }},
  };
  for (const Caller& caller : kCallers) {
    for (const Ending& ending : endings) {
      SCOPED_TRACE(std::string(caller.name) + ", " + ending.name);
      Begin(kTickets);
      caller.show(*this);
      ASSERT_TRUE(caller.video(*this)->Click());
      StepSeconds(0.5);
      ending.end(caller);
      StepSeconds(5);
      EXPECT_EQ(Paid(), caller.offer) << "the offer alone, the ticket kept";
      ExpectAfterRestarts(*CopyOfData(), caller.offer);
    }
  }
}

TEST_F(TicketGrantTest, AKillBetweenTheSpendAndTheGrantKeepsBothOrNeither) {
  for (const Caller& caller : kCallers) {
    SCOPED_TRACE(caller.name);
    Begin(kTickets);
    std::unique_ptr<TempDir> withinTheSecond;
    std::vector<std::unique_ptr<TempDir>> disks = KillPoints([&] {
      caller.show(*this);
      ASSERT_TRUE(caller.video(*this)->Click());
      StepSeconds(0.5);
      withinTheSecond = CopyOfData();
      StepSeconds(0.6);
      caller.close(*this);
      StepSeconds(4.5);
    });
    EXPECT_EQ(Paid(), caller.withVideo);
    ASSERT_TRUE(withinTheSecond);
    {
      SCOPED_TRACE("killed within the second");
      ExpectAfterRestarts(*withinTheSecond, caller.offer);
    }
    int both = 0;
    for (size_t i = 0; i < disks.size(); ++i) {
      SCOPED_TRACE("killed at step " + std::to_string(i));
      const Wallet paid = PaidAfterRestartFrom(*disks[i]);
      const bool spent = paid.tickets != 0;
      both += spent;
      EXPECT_EQ(paid, spent ? caller.withVideo : caller.offer) << "the ticket and its grant, both or neither";
      ExpectAnotherStartAddsNothing();
    }
    EXPECT_GE(both, 2) << "kills between the spend and the grant were tried";
  }
}

// A caller that credits the base itself and hands its entry to the layer (as the gift meter
// does): the badge on the shown cell is the layer's to credit.
TEST_F(TicketGrantTest, AHandedOverEntryCreditsTheBadgeShownOnItsCell) {
  OpenMenu();
  start = Now();
  bool shown = false;
  std::vector<bool> afterShowing;
  std::vector<std::unique_ptr<TempDir>> disks = KillPoints([&] {
    GrantJournal::onStepSaved = [&, keep = GrantJournal::onStepSaved] {
      keep();
      afterShowing.push_back(shown);
    };
    const int id = GrantJournal::Open({GrantJournal::BaseLine(static_cast<int>(Kind::Coins), 50, 0)});
    GrantJournal::CreditAll(id, true);
    RewardLayer* handed = RewardSystem::Instance()->InitRewardLayer();
    handed->UseGrantEntry(id);
    ChestReward record(RewardType::Coins, 50);
    record.x4 = true;
    shown = true;
    handed->ShowActiveReward(record, nullptr, {}, 0, nullptr, 1, true, "", false);
    StepSeconds(2.0);  // the badge lands at 1.8 s
    EXPECT_EQ(handed->popUp->OneReward->GetValue(), 200);
    EXPECT_EQ(Paid().coins, 200) << "credited as the cell shows";
    handed->CollectRewards();
  });
  EXPECT_EQ(Paid().coins, 200);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  ASSERT_EQ(disks.size(), afterShowing.size());
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE("killed at step " + std::to_string(i));
    // Killed before the showing, the player saw 50 and has 50; from the showing on, 200.
    ExpectAfterRestarts(*disks[i], {afterShowing[i] ? 200 : 50, 0, 0});
  }
}

}  // namespace
