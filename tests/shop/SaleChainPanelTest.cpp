#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "menu/GrantJournal.h"
#include "shop/MarketSaleManager.h"
#include "shop/MarketSaleUtils.h"
#include "shop/SaleChainPanel.h"
#include "shop/SaleItemController.h"
#include "shop/SuperSaleManager.h"
#include "shop/SuperSaleUtils.h"

using engine::DeviceClock;
using engine::FakePublisherSdk;
using engine::GameObject;
using engine::Prefs;

namespace {

engine::DateTime Monday(int week) {
  return engine::DateTime(2026, 1, 5 + 7 * week, 12, 0, 0, 0, engine::DateTimeKind::Local);
}

// The sale panels as the menu builds them, on a Monday noon: of week 1 for the super sale, of
// week 0 (the player's first) for the market sale.
class SaleChainPanelTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
    DeviceClock::SetLocalNow(Monday(0));
    TimeManager::Instance()->RefreshWeekendDates();  // the first week of play is week 0
    game().Level = 60;
    for (SaleChainTable* table : {&SuperSaleUtils::Table(), &MarketSaleUtils::Table()}) {
      for (int i = 0; i < table->Count(); ++i) {
        if (!table->At(i)->productId.empty()) sdk->prices[table->At(i)->productId] = "$2.99";
      }
    }
  }
  void TearDown() override {
    if (canvas) CloseMenu();
    // The level rules applied while showing and granting stay on the tables' shared rewards;
    // the next tests read them as shipped.
    SuperSaleUtils::Table().Load(SuperSaleUtils::kAsset, SuperSaleUtils::BUNDLES_COUNT);
    MarketSaleUtils::Table().Load(MarketSaleUtils::kAsset, MarketSaleUtils::BUNDLES_COUNT);
    ShopFixture::TearDown();
  }
  // A menu whose chains stand at the positions (this week's, so no reset moves them).
  void OpenMenu(int superAt, int marketAt, bool superWeek = true) {
    const int week = superWeek ? 1 : 0;
    DeviceClock::SetLocalNow(Monday(week));
    Prefs::SetInt(SuperSaleManager::kCurrentItem, superAt);
    Prefs::SetInt(MarketSaleManager::kCurrentItem, marketAt);
    Prefs::SetInt(SuperSaleManager::kWeekIndex, week);
    Prefs::SetInt(MarketSaleManager::kWeekIndex, week);
    canvas = GameObject::Create("Canvas");
    built = SaleChainPanel::Build(canvas);
    StepSeconds(0.3);
    ASSERT_TRUE(built.super->IsFeatureActive);
  }
  void CloseMenu() {
    engine::Objects::DestroyImmediate(canvas);
    canvas = nullptr;
    Step();
  }
  SaleChainManager* Sale(bool super) const {
    return super ? static_cast<SaleChainManager*>(built.super) : static_cast<SaleChainManager*>(built.market);
  }
  static engine::Button* ButtonIn(GameObject* root, const char* path) {
    engine::Transform* t = root->transform().Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
  // The indicator's tap.
  void OpenPanel(SaleChainManager* sale) {
    ASSERT_TRUE(ButtonIn(sale->Indicator.Get(), "Face"));
    ButtonIn(sale->Indicator.Get(), "Face")->Click();
    StepSeconds(1.6);  // every item has popped in
  }
  static std::vector<int> Window(const SaleChainManager* sale) {
    std::vector<int> items;
    for (const auto& item : sale->SaleItems) items.push_back(item ? item->ItemIndex : -1);
    return items;
  }
  static SaleItemController* Item(const SaleChainManager* sale, int index) {
    for (const auto& item : sale->SaleItems) {
      if (item && item->ItemIndex == index) return item.Get();
    }
    return nullptr;
  }
  // A tap on the item's claim button.
  void Tap(SaleItemController* item) {
    ASSERT_TRUE(item);
    ButtonIn(item->gameObject(), "ClaimButton/Button")->Click();
    Step();
  }
  int Labels(const SaleChainManager* sale) const {
    engine::Transform* parent = sale->ClaimPreviousLabel->transform().parent();
    int shown = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
      GameObject* child = parent->GetChild(i)->gameObject();
      if (child->name() == sale->ClaimPreviousLabel->name() && child->activeSelf()) ++shown;
    }
    return shown;
  }

  GameObject* canvas = nullptr;
  SaleChainPanel::Built built;
};

// Which item unlocks when the current one is taken, and whether the window scrolls: the window
// moves by one item until it rests on the chain's last items.
TEST_F(SaleChainPanelTest, TakingAnItemUnlocksTheNextAndScrollsUntilTheLastWindow) {
  const struct {
    bool super;
    int position;
    std::vector<int> before;
    int unlocked;
    std::vector<int> after;
  } rows[] = {
      {true, 0, {0, 1, 2}, 1, {1, 2, 3}},
      {true, 3, {3, 4, 5}, 4, {4, 5, 6}},  // paid
      {true, 23, {23, 24, 25}, 24, {24, 25, 26}},
      {true, 24, {24, 25, 26}, 25, {24, 25, 26}},  // paid, resting: no scroll
      {true, 25, {24, 25, 26}, 26, {24, 25, 26}},
      {true, 26, {24, 25, 26}, 26, {24, 25, 26}},  // the last one lights itself again
      {false, 0, {0, 1, 2, 3, 4, 5}, 1, {1, 2, 3, 4, 5, 6}},
      {false, 44, {44, 45, 46, 47, 48, 49}, 45, {45, 46, 47, 48, 49, 50}},
      {false, 47, {45, 46, 47, 48, 49, 50}, 48, {45, 46, 47, 48, 49, 50}},
      {false, 50, {45, 46, 47, 48, 49, 50}, 50, {45, 46, 47, 48, 49, 50}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE((r.super ? "super " : "market ") + std::to_string(r.position));
    OpenMenu(r.super ? r.position : 0, r.super ? 0 : r.position, r.super);
    SaleChainManager* sale = Sale(r.super);
    OpenPanel(sale);
    ASSERT_EQ(Window(sale), r.before);
    for (size_t k = 0; k < sale->SaleItems.size(); ++k) {
      SaleItemController* item = sale->SaleItems[k].Get();
      const bool taken = item->ItemIndex < r.position;
      EXPECT_EQ(item->Checkmark->activeSelf(), taken) << item->ItemIndex;
      EXPECT_EQ(item->ClaimButtonParent->activeSelf(), !taken) << item->ItemIndex;
      EXPECT_EQ(item->LockIcon->activeSelf(), k > 0 && item->ItemIndex > r.position) << item->ItemIndex;
    }
    const int coins = economy->GetCoins();
    Tap(Item(sale, r.position));
    EXPECT_EQ(sale->Position(), r.position + 1) << "credited at once";
    const bool scrolls = r.before != r.after;
    EXPECT_EQ(sale->ExitButton->interactable(), !scrolls) << "no closing while the window scrolls";
    EXPECT_EQ(sale->SaleItems.size(), r.before.size());
    SaleItemController* next = sale->SaleItems[static_cast<size_t>(
                                                   SaleChainManager::NextSlot(r.position, sale->setup().count,
                                                                              sale->setup().visibleItems))]
                                   .Get();
    EXPECT_EQ(next->ItemIndex, r.unlocked);
    StepSeconds(0.6);
    EXPECT_FALSE(next->LockIcon->activeSelf());
    EXPECT_EQ(next->Background->sprite(), next->BackgroundSprites.back()) << "highlighted";
    StepSeconds(8);
    EXPECT_EQ(Window(sale), r.after);
    EXPECT_TRUE(sale->ExitButton->interactable());
    for (size_t k = 0; k < sale->SaleItems.size(); ++k) {
      SaleItemController* item = sale->SaleItems[k].Get();
      EXPECT_EQ(item->DisplayIndex, static_cast<int>(k));
      EXPECT_EQ(engine::RectTransform::Of(item->gameObject())->anchoredPosition(), sale->ItemsPositions[k]);
      EXPECT_EQ(item->transform().localScale().x, 1.0f);
    }
    EXPECT_EQ(Prefs::GetInt(sale->setup().positionKey), r.position + 1);
    EXPECT_GT(economy->GetCoins() + economy->GetBoom() + economy->GetRocket(), coins) << "something credited";
    CloseMenu();
  }
}

// A free item is credited once, whatever is tapped while it is being taken; a locked one only
// shows the claim-previous label.
TEST_F(SaleChainPanelTest, AFreeClaimCreditsOnceAndLockedItemsOnlyShowTheLabel) {
  OpenMenu(0, 0);
  SaleChainManager* sale = Sale(true);
  OpenPanel(sale);
  EXPECT_TRUE(Prefs::GetInt(SuperSaleManager::kHideNotificationBud) == 1) << "the dot goes once opened";
  Tap(Item(sale, 2));
  EXPECT_EQ(Labels(sale), 1);
  EXPECT_EQ(sale->Position(), 0);
  const int bombs = economy->GetBoom();
  Tap(Item(sale, 0));
  EXPECT_EQ(economy->GetBoom(), bombs + 1);
  Tap(Item(sale, 0));
  Tap(Item(sale, 1));  // unlocked, but the chain is still moving
  EXPECT_EQ(Labels(sale), 3);
  EXPECT_EQ(economy->GetBoom(), bombs + 1);
  EXPECT_EQ(sale->Position(), 1);
  StepSeconds(2.5);
  EXPECT_EQ(Labels(sale), 0) << "each label goes after 2 s";
  const int coins = economy->GetCoins();
  Tap(Item(sale, 1));
  EXPECT_EQ(economy->GetCoins(), coins + 25);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  const auto claimed = sdk->CallsTo("TrackCustomEvent");
  int events = 0;
  for (const auto& call : claimed) {
    if (call.args.value("name", "") != "super_sale_item_claimed") continue;
    EXPECT_EQ(call.args["properties"].value("item_index", -1), events);
    EXPECT_TRUE(call.args["properties"].value("is_free_item", false));
    ++events;
  }
  EXPECT_EQ(events, 2);
}

// A paid item: bought through the store, credited once; its restore gives nothing again; a
// failed purchase leaves nothing registered; a purchase answered after the menu closed is
// given by the next menu, once.
TEST_F(SaleChainPanelTest, PurchasesCreditOnceAndRestoresNothing) {
  OpenMenu(3, 0);
  SaleChainManager* sale = Sale(true);
  OpenPanel(sale);
  SaleItemController* mini = Item(sale, 3);
  EXPECT_EQ(mini->ButtonText->text(), "$2.99");
  EXPECT_EQ(Item(sale, 4)->ButtonText->text(), "Free");
  EXPECT_TRUE(Item(sale, 4)->ButtonText->upperCase());
  Tap(mini);
  EXPECT_EQ(economy->GetCoins(), 200);
  EXPECT_EQ(sale->Position(), 4);
  EXPECT_EQ(sdk->CountOf("Purchase"), 1);
  EXPECT_FALSE(shop->SalePurchaseOnComplete) << "taken by its purchase";
  StepSeconds(8);

  // The store hands the same product back as a restore: nothing is credited, nothing moves.
  sdk->restorableProducts = {SuperSaleUtils::Table().At(3)->productId};
  shop->RestorePurchases();
  Step();
  EXPECT_EQ(economy->GetCoins(), 200);
  EXPECT_EQ(sale->Position(), 4);
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());

  // Items 4 and 5 are free; 6 fails at the store, and a later completion of it (delivered
  // without a tap) does not run the failed tap's step.
  Tap(Item(sale, 4));
  StepSeconds(8);
  Tap(Item(sale, 5));
  StepSeconds(8);
  const int coins = economy->GetCoins();
  const std::string tiny = SuperSaleUtils::Table().At(6)->productId;
  sdk->ScriptPurchase(tiny, FakePublisherSdk::PurchaseOutcome::Fail, engine::PurchaseFailure::UserCancelled);
  Tap(Item(sale, 6));
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(sale->Position(), 6);
  EXPECT_TRUE(sale->ExitButton->interactable());
  sdk->ScriptPurchase(tiny, FakePublisherSdk::PurchaseOutcome::Complete);
  shop->Purchase(tiny);
  Step();
  EXPECT_EQ(sale->Position(), 6) << "the cancelled tap's step did not run";
  ASSERT_EQ(ShopManager::KeptPurchases().size(), 1u) << "kept for the chain";

  // The menu closes before the store answers the next tap.
  sdk->ScriptPurchase(tiny, FakePublisherSdk::PurchaseOutcome::Hold);
  Tap(Item(sale, 6));
  CloseMenu();
  ASSERT_TRUE(sdk->AnswerHeld(tiny, FakePublisherSdk::PurchaseOutcome::Complete));
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(ShopManager::KeptPurchases().size(), 2u);

  // The next menu gives both: the item it stands on (the chain moves) and the one bought again.
  OpenMenu(6, 0);
  EXPECT_EQ(economy->GetCoins(), coins + 2 * 600);
  EXPECT_EQ(Sale(true)->Position(), 7);
  EXPECT_TRUE(ShopManager::KeptPurchases().empty());
  CloseMenu();
  Restart();
  Boot();
  game().Level = 60;
  const int after = economy->GetCoins();
  OpenMenu(7, 0);
  EXPECT_EQ(economy->GetCoins(), after) << "nothing twice after a restart";
}

// The game is killed while a bought item is being credited (its journal entry is on disk, the
// store not yet told): the next run finishes the item once and only acknowledges the store's
// second delivery.
TEST_F(SaleChainPanelTest, AKillWhileABoughtItemIsCreditedGivesItOnce) {
  OpenMenu(3, 0);
  OpenPanel(Sale(true));
  Prefs::Save();  // the week of play as an earlier run left it
  std::filesystem::path disk;
  std::vector<FakePublisherSdk::Transaction> held;
  GrantJournal::onStepSaved = [&] {
    if (!disk.empty()) return;
    disk = Snapshot("sale");
    held = sdk->unfinished;
  };
  Tap(Item(Sale(true), 3));
  GrantJournal::onStepSaved = nullptr;
  ASSERT_FALSE(disk.empty());
  ASSERT_EQ(held.size(), 1u) << "the store still holds the purchase";
  ASSERT_EQ(economy->GetCoins(), 200);
  CloseMenu();

  KillAndRestart(disk, held);
  GrantJournal::Recover();  // as the next menu does
  game().Level = 60;
  EXPECT_EQ(economy->GetCoins(), 200);
  EXPECT_TRUE(sdk->unfinished.empty()) << "acknowledged";
  EXPECT_TRUE(ShopManager::KeptPurchases().empty()) << "nothing kept to give again";
  EXPECT_EQ(Prefs::GetInt(SuperSaleManager::kCurrentItem), 4) << "the chain moved with the entry";
  DeviceClock::SetLocalNow(Monday(1));
  canvas = GameObject::Create("Canvas");
  built = SaleChainPanel::Build(canvas);
  StepSeconds(0.3);
  EXPECT_EQ(Sale(true)->Position(), 4);
  EXPECT_EQ(economy->GetCoins(), 200);
}

}  // namespace
