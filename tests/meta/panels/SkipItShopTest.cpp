// Skip-it tickets: the level gate, the offer when they run out, the packs, the free gift.
#include <gtest/gtest.h>

#include "RoomsMenuFixture.h"
#include "core/ProductReceivedInfo.h"
#include "data/ABTestManager.h"
#include "data/GameData.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Text.h"
#include "menu/AdsGameManager.h"
#include "meta/panels/SkipItShop.h"
#include "shop/ShopManagement.h"
#include "shop/ShopManager.h"

using engine::FakePublisherSdk;
using engine::Prefs;
using Game::Scripts::Data::GameData;

namespace {

// By the counts checked below, pack 4 is worth 200 tickets (7 becomes 207) and pack 1 ten (2
// becomes 12).
constexpr const char* kPack4 = "com.pemberlin.orbilune.skipit_4";
constexpr const char* kPack1 = "com.pemberlin.orbilune.skipit_1";

// The tests set up a state with Store and prefs, open the menu's shop, and then read the outcome
// from three places: the saved ticket count, the section's own widgets and the purchases
// ShopManager still keeps.
class SkipItShopTest : public RoomsMenuFixture {
 protected:
  static GameData& Game() { return *DataManager::Get<GameData>(); }
  // Level holds the level before the one to be played next, so 97 here means level 98 comes next
  // and tickets count.
  void Store(int level, int tickets) {
    Game().Level = level;
    Game().SkipIt = tickets;
    Game().Save();
  }
  // The menu with its shop; the expanded coin shop shows the ticket section.
  void OpenShop() {
    // The manager must exist before OpenRooms loads the menu and must outlive that load, hence its
    // own object marked to survive scene changes.
    engine::GameObject* kept = engine::GameObject::Create("ShopManager");
    engine::Objects::DontDestroyOnLoad(kept);
    shop = kept->AddComponent<ShopManager>();
    for (const char* pack : {kPack1, "com.pemberlin.orbilune.skipit_2", "com.pemberlin.orbilune.skipit_3", kPack4}) {
      sdk->prices[pack] = "$1.99";
    }
    ABTestManager::PiggyBankConfig.PiggyBank = false;  // its pop-up would come first
    OpenRooms();
    ShopManagement::Instance()->ShowAll();
    StepSeconds(0.2);
  }
  // Looked up afresh on each call, because a restart or a destroyed section would leave a stored
  // pointer dangling. It returns null when the section has removed itself, so tests that expect
  // one assert it first.
  static SkipItShop* Section() {
    ShopManagement* management = ShopManagement::Instance();
    if (!management || !management->SkipIt) return nullptr;
    return management->SkipIt->GetComponent<SkipItShop>();
  }
  // Needs a live section: it dereferences Section() without a check.
  static std::string CountText() { return Section()->SkipItCount->text(); }
  ShopManager* shop = nullptr;
};

TEST_F(SkipItShopTest, TicketsStandInForVideosFromLevel98On) {
  int answered = 0;
  auto ask = [&answered] {
    // Only a callback with true counts, so a refused or failed video would leave `answered` at 0.
    AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Closure([&answered](bool watched) {
      if (watched) ++answered;
    }), "RR Gold Item");
  };
  Store(96, 5);  // level 97 next
  OpenShop();
  EXPECT_EQ(Section(), nullptr) << "below the start level the section removes itself";
  ask();
  // Longer than the one second a ticket takes to answer, so a ticket spent below the start level
  // would already show in the count.
  StepSeconds(1.5);
  EXPECT_EQ(Game().SkipIt, 5) << "a video, no ticket";

  // The menu is not reopened: the gate has to follow the saved level at the moment of the request.
  Store(97, 5);  // level 98 next
  answered = 0;
  ask();
  // 0.9 s and then 0.2 s more bracket the one second delay: no answer at 0.9, one answer at 1.1.
  StepSeconds(0.9);
  EXPECT_EQ(answered, 0) << "the ticket answers a second later";
  StepSeconds(0.2);
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(Game().SkipIt, 4);
}

TEST_F(SkipItShopTest, TheLastTicketRaisesTheOfferShownOnceByTheSection) {
  Store(120, 1);
  OpenRooms();
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Closure([](bool) {}), "RR Gold Item");
  StepSeconds(1.2);
  EXPECT_EQ(Game().SkipIt, 0);
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOffer, 0), 1);
  // The cool-down value is 12 above the stored level of 120.
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOfferCoolDown, 0), 132);
  // Without this the gift's own pop-up would be queued for the same visit, as the free gift test
  // shows.
  Prefs::SetInt(SkipItShop::kFreeSkipIt, 1);  // the gift taken long ago
  Reopen();
  OpenShop();
  ASSERT_NE(Section(), nullptr);
  // The default is 1, so this passes only if a 0 was really stored; a missing key would fail.
  EXPECT_EQ(Prefs::GetInt(AdsGameManager::kShowSkipItOffer, 1), 0) << "cleared when queued";
  StepSeconds(1);
  EXPECT_TRUE(Section()->OfferPopup->activeSelf());
  Section()->CloseOffer();
  EXPECT_FALSE(Section()->OfferPopup->activeSelf());
}

TEST_F(SkipItShopTest, PacksAddTheirTicketsOnceAndARestoreAddsNothing) {
  Store(120, 7);
  Prefs::SetInt(SkipItShop::kFreeSkipIt, 1);
  OpenShop();
  ASSERT_NE(Section(), nullptr);
  EXPECT_EQ(CountText(), "x7");
  Section()->BuySkipIT(kPack4);
  StepSeconds(0.5);
  EXPECT_EQ(Game().SkipIt, 207);
  EXPECT_EQ(CountText(), "x207");
  // A purchase handed to a living section leaves nothing behind that a later visit could credit
  // again.
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());

  sdk->ScriptPurchase(kPack1, FakePublisherSdk::PurchaseOutcome::Restore);
  Section()->BuySkipIT(kPack1);
  StepSeconds(0.5);
  EXPECT_EQ(Game().SkipIt, 207) << "a restored pack was given when it was bought";

  // A restart would reveal a purchase that was credited but still kept: the count would then rise
  // above 207.
  Reopen();
  OpenShop();
  StepSeconds(0.5);
  EXPECT_EQ(Game().SkipIt, 207) << "once, across a restart";
}

TEST_F(SkipItShopTest, APackCompletedWithTheSectionGoneIsCreditedOnceLater) {
  Store(120, 2);
  Prefs::SetInt(SkipItShop::kFreeSkipIt, 1);
  OpenShop();
  // Hold leaves the purchase unanswered until AnswerHeld, which gives the test time to remove the
  // section in between.
  sdk->ScriptPurchase(kPack1, FakePublisherSdk::PurchaseOutcome::Hold);
  Section()->BuySkipIT(kPack1);
  Step();
  engine::Objects::Destroy(Section()->gameObject());  // the screen went
  Step();
  ASSERT_TRUE(sdk->AnswerHeld(kPack1, FakePublisherSdk::PurchaseOutcome::Complete));
  Step(2);
  EXPECT_EQ(Game().SkipIt, 2) << "no section to give it yet";
  // The completed purchase waits with the manager, not with the section, so it survives both the
  // lost screen and the restart.
  ASSERT_EQ(ShopManager::KeptPurchases().size(), 1u);
  ABTestManager::GlobalConfig.SkipIt = false;  // and the feature is off by the next visit
  Reopen();
  // Set again so that the flag is off when OpenShop loads the menu, whatever the restart did to
  // it. A kept purchase must be paid out even then: 2 + 10 = 12.
  ABTestManager::GlobalConfig.SkipIt = false;
  OpenShop();
  StepSeconds(0.3);
  EXPECT_EQ(Game().SkipIt, 12) << "paid for, so given";
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  Reopen();
  OpenShop();
  StepSeconds(0.3);
  EXPECT_EQ(Game().SkipIt, 12) << "once";
}

TEST_F(SkipItShopTest, TheFreeGiftIsOfferedUntilTakenAndGivesThreeOnce) {
  Store(120, 0);
  OpenShop();
  StepSeconds(1);
  ASSERT_NE(Section(), nullptr);
  EXPECT_TRUE(Section()->FirstPopup->activeSelf());
  Reopen();
  OpenShop();
  StepSeconds(1);
  EXPECT_TRUE(Section()->FirstPopup->activeSelf()) << "queued again while not taken";
  Section()->GiveFreeSkipIt();
  EXPECT_EQ(Game().SkipIt, 3);
  EXPECT_EQ(Prefs::GetInt(SkipItShop::kFreeSkipIt, 0), 1);
  // A second call on the same section must add nothing, so a repeated tap cannot turn 3 into 6.
  Section()->GiveFreeSkipIt();
  EXPECT_EQ(Game().SkipIt, 3);
  Reopen();
  OpenShop();
  StepSeconds(1);
  // The pop-up object still exists but stays hidden, since the stored flag now says the gift was
  // taken.
  EXPECT_FALSE(Section()->FirstPopup->activeSelf());
  EXPECT_EQ(Game().SkipIt, 3);
}

}  // namespace
