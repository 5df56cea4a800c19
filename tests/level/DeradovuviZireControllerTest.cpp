/*
 * Runs the full-bank offer of the collectors' pass through showing, countdown and purchase,
 * against a fake store and a set clock. The fixture puts the date, the pass and the cleared level
 * where the offer may appear; a test then starts a level session if it needs one, shows the pop-up
 * and steps the engine before reading texts, balances and stored flags. A purchase pays coins and
 * a rocket even when the level is already gone, and the offer stays hidden once bought.
 */
#include <gtest/gtest.h>

#include "../shop/ShopFixture.h"
#include "core/CollectionRewardType.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/time/PrefDate.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/DeradovuviZireController.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"

using engine::Prefs;
using Utils = CollectorsPassUtils;
using Outcome = engine::FakePublisherSdk::PurchaseOutcome;

namespace {

// A saga level's session (or none, as in the digging game) on 10 January 2026 with the pass on,
// and the offer under a pop-up that the test shows. A full bank is 806 keys.
class DeradovuviZireControllerTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local));
    ABTestManager::CollectorsPassConfig.CollectorsPass = true;
    game().Level = 120;
    Utils::SetProgress(806);
  }
  // Gives the offer a live level to add moves to. Level 121 matches the 120 cleared levels set in
  // SetUp, and the step gives the new components a frame before a test uses them.
  void StartSession() {
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
    goal->levelNumber = 121;
    state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    Step();
  }
  // The pop-up that carries the offer is shown.
  DeradovuviZireController* ShowOffer() {
    // Built while inactive, so its parts are in place before the first showing. Later calls reuse
    // the same pop-up until a test sets popup back to null.
    if (!popup) {
      popup = engine::GameObject::Create("Popup");
      popup->SetActive(false);
      offer = DeradovuviZireController::Build(popup, 0);
    }
    // Off and then on makes a fresh showing even when the pop-up is already open.
    popup->SetActive(false);
    popup->SetActive(true);
    Step();
    return offer;
  }
  // False before the first ShowOffer, and also when the box is on under a hidden parent. The offer
  // pointer is not cleared with the pop-up, so ask this only while the pop-up exists.
  bool Shown() const { return offer && offer->OfferBox->activeInHierarchy(); }
  int Rockets() const { return economy->GetRocket(); }

  engine::GameObject* popup = nullptr;
  DeradovuviZireController* offer = nullptr;
  LevelGoal* goal = nullptr;
  GameStateManager* state = nullptr;
};

TEST_F(DeradovuviZireControllerTest, ShowsOnlyWithAFullBankInsideThePassFromLevel91UntilBought) {
  StartSession();
  struct Case {
    const char* what;
    int keys;
    bool on;
    int cleared;
    int dayOfJanuary, hour;
    int purchased;
    bool shown;
  } cases[] = {{"bank 2,490", 805, true, 120, 10, 12, 0, false},
               {"bank 2,500", 806, true, 120, 10, 12, 0, true},
               {"switched off", 806, false, 120, 10, 12, 0, false},
               {"below level 91", 806, true, 89, 10, 12, 0, false},
               {"after the window", 1000, true, 120, 31, 13, 0, false},
               {"bought", 806, true, 120, 10, 12, 1, false}};
  // Each row sets all the inputs that the rows vary, so nothing carries over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Utils::SetProgress(c.keys);
    ABTestManager::CollectorsPassConfig.CollectorsPass = c.on;
    // The gate follows the cleared levels: 89 cleared makes level 90 the next one, one short of
    // 91, and the offer stays hidden although the session's levelNumber is still 121.
    game().Level = c.cleared;
    Prefs::SetInt(ShopManager::kDeradovuviZirePurchased, c.purchased);
    engine::DeviceClock::SetLocalNow(
        engine::DateTime(2026, 1, c.dayOfJanuary, c.hour, 0, 0, 0, engine::DateTimeKind::Local));
    ShowOffer();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(DeradovuviZireControllerTest, TheCountdownRunsSixtySecondsThenGreysTheButtonOut) {
  StartSession();
  ShowOffer();
  ASSERT_TRUE(Shown());
  // One step after showing, slightly less than 60 seconds is left, and the text rounds down to 59.
  EXPECT_EQ(offer->TimerText->text(), "00:59");
  EXPECT_EQ(offer->ExtraMovesText->text(), "+" + std::to_string(state->GetExtraMoves()));
  // About 9.5 seconds remain after this, shown as 00:09. The next ten seconds would pass zero by
  // half a second, and the text must stop at 00:00.
  StepSeconds(50.5);
  EXPECT_EQ(offer->TimerText->text(), "00:09");
  EXPECT_TRUE(offer->BuyButton->interactable());
  StepSeconds(10);
  EXPECT_EQ(offer->TimerText->text(), "00:00");
  EXPECT_FALSE(offer->BuyButton->interactable());
  EXPECT_TRUE(offer->BuyButtonImage->greyscale());
  StepSeconds(5);
  EXPECT_EQ(offer->TimerText->text(), "00:00") << "stays run out while open";
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
  // late purchase.
  offer->OnBuyButtonPressed();
  EXPECT_EQ(sdk->CountOf("Purchase"), 0);
  // Each showing starts a fresh minute.
  ShowOffer();
  EXPECT_EQ(offer->TimerText->text(), "00:59");
  EXPECT_TRUE(offer->BuyButton->interactable());
}

TEST_F(DeradovuviZireControllerTest, APurchaseGivesCoinsARocketAndTheMovesOnceThenHidesForThePass) {
  StartSession();
  ShowOffer();
  const int coins = economy->GetCoins(), rockets = Rockets();
  const int moves = goal->levelData.moves;
  offer->OnBuyButtonPressed();
  Step(3);
  EXPECT_EQ(economy->GetCoins(), coins + 500);
  EXPECT_EQ(Rockets(), rockets + 1);
  EXPECT_EQ(goal->levelData.moves, moves + state->GetExtraMoves());
  EXPECT_EQ(Prefs::GetInt(ShopManager::kDeradovuviZirePurchased), 1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(shop->PassPurchaseOnComplete.IsAlive()) << "the offer's step is taken once";
  // Guards the loop below: without it, the property checks would pass unnoticed if no event of
  // that name had been sent.
  bool reported = false;
  for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
    if (call.args.value("name", "") != "collectors_luck_purchased") continue;
    reported = true;
    EXPECT_EQ(call.args["properties"]["level"], 121);
    EXPECT_EQ(call.args["properties"]["collectors_pass_date"], engine::PrefDate::ToText(Utils::GetCurrentPassDates().start));
  }
  EXPECT_TRUE(reported);
  ShowOffer();
  EXPECT_FALSE(Shown()) << "bought for this pass";
}

TEST_F(DeradovuviZireControllerTest, APurchaseCompletedAfterTheLevelClosedStillGivesCoinsAndRocketOnce) {
  StartSession();
  ShowOffer();
  const int coins = economy->GetCoins(), rockets = Rockets();
  // Hold keeps the purchase open until AnswerHeld, which leaves room to tear the level down in
  // between.
  sdk->ScriptPurchase(Utils::COLLECTORS_LUCK_BUNDLE_ID, Outcome::Hold);
  offer->OnBuyButtonPressed();
  Step();
  // The level closes before the store answers.
  engine::Objects::DestroyImmediate(popup);
  engine::Objects::DestroyImmediate(state->gameObject());
  engine::Objects::DestroyImmediate(goal->gameObject());
  // The pointer now names a destroyed object; null makes a later ShowOffer build anew.
  popup = nullptr;
  Step();
  ASSERT_TRUE(sdk->AnswerHeld(Utils::COLLECTORS_LUCK_BUNDLE_ID, Outcome::Complete));
  Step(3);
  EXPECT_EQ(economy->GetCoins(), coins + 500);
  EXPECT_EQ(Rockets(), rockets + 1);
  EXPECT_EQ(Prefs::GetInt(ShopManager::kDeradovuviZirePurchased), 1);
  // Delivered again by the store after a restart: only acknowledged.
  Restart();
  // The purchases the fake store still counts as unfinished are handed to the new run. The totals
  // must stay at one payout: 500 coins and one rocket above the start.
  Boot(sdk->unfinished);
  EXPECT_EQ(economy->GetCoins(), coins + 500);
  EXPECT_EQ(economy->GetRocket(), rockets + 1);
}

TEST_F(DeradovuviZireControllerTest, WithoutALevelSessionTheOfferNamesThreeMovesAndGivesNone) {
  GameMenuManager::miniGameHooks.level = [] { return 121; };  // a digging session
  ShowOffer();
  ASSERT_TRUE(Shown());
  // With no GameStateManager to ask for the number of extra moves, the text falls back to three.
  EXPECT_EQ(offer->ExtraMovesText->text(), "+3");
  const int coins = economy->GetCoins();
  offer->OnBuyButtonPressed();
  Step(3);
  EXPECT_EQ(economy->GetCoins(), coins + 500);
  EXPECT_FALSE(Shown());
  // The hooks are static, so they are emptied before another test can see this session.
  GameMenuManager::miniGameHooks = {};
}

}  // namespace
