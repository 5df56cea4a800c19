/*
 * Uses two sales whose items unlock one after another, from the button on the home page to the
 * open panel. SetUp stores the prices and the player before a test opens the menu; each step then
 * clicks, waits out an animation and checks widgets and a captured frame. Which sale is on depends
 * on the week, so the second test moves the device clock on by seven days and opens the menu
 * again.
 */
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuFixture.h"
#include "data/TimeManager.h"
#include "engine/time/DeviceClock.h"
#include "menu/MenuStyle.h"
#include "shop/MarketSaleManager.h"
#include "shop/MarketSaleUtils.h"
#include "shop/SuperSaleUtils.h"
#include "shop/PiggyBankManager.h"
#include "shop/SaleChainPanel.h"
#include "shop/SaleItemController.h"
#include "shop/ShopManager.h"
#include "shop/SuperSaleManager.h"

using namespace engine;

namespace {

// The weekly sale of the real menu drawn off screen and used with the mouse: a player past
// level 41 sees the sale's button in the right column, opens the panel, claims the free item
// and sees the next one unlock as the window scrolls.
class SaleChainWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    // Both tables are priced, as the tests use one sale each. Items with an empty product id have
    // nothing to look up and are skipped.
    for (SaleChainTable* table : {&SuperSaleUtils::Table(), &MarketSaleUtils::Table()}) {
      for (int i = 0; i < table->Count(); ++i) {
        if (!table->At(i)->productId.empty()) sdk->prices[table->At(i)->productId] = "$2.99";
      }
    }
    // Created once the prices are in place, and given a frame to start before the window opens.
    GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
    ASSERT_TRUE(window.Open("sale test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
    // Well past the level 41 that the sales ask for.
    game().Level = 60;
    PlayerNamed();
    // The piggy bank's unlock pop-up of this level is behind the player.
    engine::Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 100);
    engine::Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 100);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  static Vector2 CentreOf(GameObject* go) {
    // A missing part gives a point outside the window, which OnScreen refuses, so the test stops
    // at that check with a plain failure.
    if (!go) return {-1, -1};
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Looks up a child by its path below root. A missing root or child gives null, which CentreOf
  // accepts, so the calls can be nested without checks in between.
  static GameObject* Part(GameObject* root, const char* path) {
    Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  static GameObject* Part(Component* item, const char* path) { return Part(item ? item->gameObject() : nullptr, path); }
  static bool OnScreen(Vector2 p) { return p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight; }

  WindowBackend window;
};

TEST_F(SaleChainWindowTest, TheMarketSaleOpensWithTheMouseAndAFreeClaimUnlocksTheNextItem) {
  OpenMenu();
  StepSeconds(1.5);  // the HUD has slid in and the sale's first tick has run
  MarketSaleManager* sale = MarketSaleManager::Instance();
  ASSERT_TRUE(sale);
  // Instance() is followed only when the super sale is open, so the check also works when that
  // sale doesn't exist.
  ASSERT_FALSE(SuperSaleManager::IsSaleOpen() && SuperSaleManager::Instance()->Indicator->activeInHierarchy())
      << "the player's first week is a market-sale week";
  ASSERT_TRUE(sale->Indicator->activeInHierarchy());
  Vector2 face = CentreOf(Part(sale->Indicator.Get(), "Face"));
  ASSERT_TRUE(OnScreen(face)) << "the sale's button sits on the home page";
  PixelImage home = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("sale_indicator")));
  EXPECT_GT(CountNear(home, face, 20, 20, {0.98f, 0.55f, 0.12f, 1}, 0.05f), 600) << "the orange sale button";
  EXPECT_GT(CountNear(home, CentreOf(sale->IndicatorNotificationBud.Get()), 4, 4, MenuStyle::palette.red, 0.1f), 30)
      << "the dot of a sale not yet opened";
  // The countdown changes with the clock, so only its presence is checked and not its words.
  EXPECT_FALSE(sale->TimerTexts[0]->text().empty()) << "the countdown is written";

  ClickAt(face);
  StepSeconds(1.8);  // the six items have popped in
  ASSERT_TRUE(sale->Panel->activeInHierarchy());
  ASSERT_EQ(sale->SaleItems.size(), 6u);
  PixelImage panel = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("sale_market_panel")));
  SaleItemController* first = sale->SaleItems[0].Get();
  // Kept to recognise the same item after the window has scrolled. The first item leaves the list
  // then, so its pointer is not used past that point.
  SaleItemController* second = sale->SaleItems[1].Get();
  EXPECT_EQ(first->ButtonText->text(), "Free");
  Vector2 claim = CentreOf(Part(first, "ClaimButton/Button"));
  ASSERT_TRUE(OnScreen(claim));
  // Claimable and locked items differ in colour: a green button on a white card here, a grey card
  // for the second item.
  EXPECT_GT(CountNear(panel, claim, 25, 10, {0.30f, 0.75f, 0.32f, 1}, 0.05f), 300) << "the takeable item's green button";
  EXPECT_GT(CountNear(panel, claim, 25, 10, MenuStyle::palette.text, 0.2f), 20) << "its label is written";
  EXPECT_GT(CountNear(panel, CentreOf(first->Background->gameObject()), 30, 30, Color::White(), 0.02f), 1500)
      << "the highlighted card";
  EXPECT_GT(CountNear(panel, CentreOf(second->Background->gameObject()), 30, 30, {0.55f, 0.55f, 0.55f, 1}, 0.02f),
            1500)
      << "a locked card";
  EXPECT_TRUE(second->LockIcon->activeSelf());
  EXPECT_GT(CountNear(panel, CentreOf(Part(first, "Rewards/Reward0/Item/Icon")), 8, 8, {0.08f, 0.08f, 0.08f, 1}, 0.05f),
            100)
      << "the first item's bomb";

  // Read before the click, so the check measures what the claim added, whatever the player already
  // had.
  const int bombs = economy->GetBoom();
  ClickAt(claim);
  // Still before the window moves on at 1.5 s, so the unlocking is seen with both items in their
  // old slots.
  StepSeconds(0.8);
  EXPECT_EQ(economy->GetBoom(), bombs + 1);
  EXPECT_FALSE(second->LockIcon->activeSelf()) << "the next item unlocked";
  ASSERT_TRUE(window.Screenshot(MenuShotPath("sale_market_claimed")));
  // With the 0.8 s above this makes 3.0 s since the claim, just past the 2.75 s at which the new
  // item is in.
  StepSeconds(2.2);  // moved on: 1.5 s after the claim, the new item in at 2.75 s
  ASSERT_EQ(sale->SaleItems.size(), 6u);
  EXPECT_EQ(sale->SaleItems[0].Get(), second) << "the window moved on by one";
  // Indexes start at 0: the window held items 0 to 5 and now holds 1 to 6, still six in all.
  EXPECT_EQ(sale->SaleItems[5]->ItemIndex, 6);
  PixelImage moved = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("sale_market_scrolled")));
  Vector2 next = CentreOf(Part(second, "ClaimButton/Button"));
  // Compared with the place of the first item's button before the scroll, so the second item must
  // have taken over its slot exactly.
  EXPECT_NEAR(next.x, claim.x, 2) << "in the first slot";
  EXPECT_GT(CountNear(moved, next, 25, 10, {0.30f, 0.75f, 0.32f, 1}, 0.05f), 300);

  // Closed with its button; the dot stays away.
  ClickAt(CentreOf(sale->ExitButton->gameObject()));
  StepSeconds(1.1);  // the next tick
  EXPECT_FALSE(sale->Panel->activeInHierarchy());
  EXPECT_FALSE(sale->IndicatorNotificationBud->activeSelf());
}

TEST_F(SaleChainWindowTest, TheSuperSaleColumnShowsPricesAndAGiftBubble) {
  ABTestManager::SpinningWheelConfig.SpinningWheel = false;  // its daily pop-up would open first
  // A week later the super sale takes its turn.
  OpenMenu();
  StepSeconds(0.5);
  DeviceClock::SetLocalNow(DeviceClock::Now() + TimeSpan::FromDays(7));
  engine::Prefs::SetInt(SuperSaleManager::kCurrentItem, 6);
  // Read after the clock has moved, so the stored item 6 belongs to the new week. With the earlier
  // week's index it would be progress in a sale that is over.
  engine::Prefs::SetInt(SuperSaleManager::kWeekIndex, TimeManager::Instance()->GetCurrentWeekIndex());
  // Opens the menu a second time, now with the new date and the stored item in place.
  OpenMenu();
  StepSeconds(1.5);
  SuperSaleManager* sale = SuperSaleManager::Instance();
  ASSERT_TRUE(sale);
  ASSERT_TRUE(sale->Indicator->activeInHierarchy());
  ClickAt(CentreOf(Part(sale->Indicator.Get(), "Face")));
  StepSeconds(1.5);
  // This panel shows three items at once where the market sale shows six, and it starts at the
  // stored item.
  ASSERT_EQ(sale->SaleItems.size(), 3u);
  SaleItemController* paid = sale->SaleItems[0].Get();
  EXPECT_EQ(paid->ItemIndex, 6);
  // The price is the one SetUp gave to each product.
  EXPECT_EQ(paid->ButtonText->text(), "$2.99");
  EXPECT_FALSE(paid->ButtonText->upperCase());
  // Its third reward is a gift: a click lists what it holds.
  GameObject* gift = Part(paid, "Rewards/Reward2/Gift");
  // The reward has to be shown as a gift, as only then is there something to click.
  ASSERT_TRUE(gift && gift->activeInHierarchy());
  ClickAt(CentreOf(gift));
  Step(2);
  ASSERT_TRUE(sale->RewardsBubbleParent->activeInHierarchy());
  int cells = 0;
  // Cells the gift doesn't need stay in the list but are hidden, so the visible ones are counted
  // and not the list's size.
  for (const auto& cell : sale->ProgressRewardVisualizers) cells += cell->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(cells, 3) << "paint and two unlimited boosters";
  PixelImage bubble = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("sale_super_bubble")));
  EXPECT_GT(CountNear(bubble, CentreOf(sale->RewardsBubble->gameObject()), 20, 10, MenuStyle::palette.block, 0.02f), 200);
  // A click away from the gift, at (270, 96) near the bottom of the window, puts the bubble away.
  ClickAt({kWidth * 0.5f, kHeight * 0.1f});
  Step(2);
  EXPECT_FALSE(sale->RewardsBubbleParent->activeInHierarchy());
}

}  // namespace
