/*
 * Drives the collectors pass through menu visits on a device clock that the tests set, and checks
 * what is shown, paid and stored. A typical test visits inside January's window, sets keys and
 * claimed flags through Utils, visits again at a later date and lets CollectEnd press through
 * whatever the end of the pass puts up. Saved state carries over between visits, so balances are
 * read first and compared as differences. The kill tests restart from the disk states KillPoints
 * gathered and expect the same payout from each. The remaining tests cover scheduled notices, the
 * scrolling panel with its rows and bubbles, and single row claims.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../collection/EventMenuFixture.h"
#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "data/PlayerData.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/pass/CollectorsPassManager.h"
#include "events/panels/pass/CollectorsPassRowController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"
#include "menu/RewardPopup.h"
#include "menu/RewardSinks.h"
#include "shop/ShopManager.h"

using engine::Prefs;
using Utils = CollectorsPassUtils;
using M = CollectorsPassManager;

namespace {

constexpr int kCoins = static_cast<int>(CollectionRewardType::Coins);
constexpr int kBomb = static_cast<int>(CollectionRewardType::Bomb);
constexpr int kRocket = static_cast<int>(CollectionRewardType::Rocket);
constexpr int kPaints = static_cast<int>(CollectionRewardType::Paints);
constexpr int kSkipIts = static_cast<int>(CollectionRewardType::SkipIts);

// A player on level 121 with the pass switched on and the claim-all panel in the menu. January
// 2026: the pass runs from the 1st 12:00 to the 31st 12:00; February's from the 1st 12:00 to the
// 28th 12:00.
class CollectorsPassManagerTest : public EventMenuFixture {
 protected:
  CollectorsPassManagerTest() {
    race = ladders = vuzaZid = false;
    pass = true;
    // Counts cleared levels, so 120 puts the player on level 121, the number the claim report must
    // carry.
    level = 120;
    rowNames = {"CollectorsPassManager", "AllRewardsPanelController"};
  }
  static engine::DateTime On(int month, int day, int hour, int minute = 0) {
    return engine::DateTime(2026, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
  }
  // Calls MenuFixture's SetUp by name, so any SetUp of EventMenuFixture itself is bypassed, and
  // then prepares the menu at a date well inside January's window.
  void SetUp() override {
    MenuFixture::SetUp();
    Prepare(On(1, 10, 12));
  }
  static M* Pass() { return M::Instance(); }
  static AllRewardsPanelController* ClaimAll() { return AllRewardsPanelController::Instance(); }
  // A visit at that moment, past the start, the first tick and the start panel.
  void VisitAt(engine::DateTime now) {
    // The clock has to be set before Visit, because the menu judges the pass window by the device
    // date as it opens.
    engine::DeviceClock::SetLocalNow(now);
    Visit();
    StepSeconds(1.2);
    // The start panel is put away here so that later checks and CollectEnd meet only what the test
    // itself provoked.
    if (Pass() && Shown(Pass()->StartPanel)) Pass()->ToggleStartPanel(false);
  }
  bool ClaimAllOpen() const { return ClaimAll() && Shown(ClaimAll()->Panel); }
  static int Balance(int kind) { return std::stoi(RewardSinks::Balance(kind)); }
  // Marks both sides of every row as claimed, so the end of the pass owes no row rewards. Tests
  // that want one owed reward clear a single flag again afterwards.
  static void ClaimEverything() {
    for (int r = 0; r < Utils::TIERS_COUNT; ++r) {
      Utils::SetFreemiumTierClaimed(r, true);
      Utils::SetPremiumTierClaimed(r, true);
    }
  }
  // Pays whatever the end shows, in queue order: "all", "bank", "end".
  std::vector<std::string> CollectEnd() {
    // Needs an open menu with a pass manager, since Pass() is dereferenced unchecked. An empty
    // result means that nothing appeared during eight waits of 1.5 seconds, 12 seconds in all.
    std::vector<std::string> shown;
    for (int round = 0; round < 8; ++round) {
      StepSeconds(1.5);
      // At most one thing is handled per round, so the list keeps the order of appearance. The end
      // panel is looked at last, which means a claim-all panel or reward pop-up open at the same
      // moment is recorded and paid before it.
      if (ClaimAllOpen()) {
        shown.push_back("all");
        ClaimAll()->GrantRewards();
      } else if (RewardLayer* layer = Layer(); layer && layer->popUp && !layer->ShownCells().empty()) {
        // The cells are checked as well as the pop-up, because a layer without shown cells has
        // nothing to collect and would add a false "bank".
        shown.push_back("bank");
        layer->popUp->CollectRewards();
        StepSeconds(1.5);
      } else if (Shown(Pass()->EndPanel)) {
        shown.push_back("end");
        Pass()->HideEndPanel();
      }
    }
    return shown;
  }
  // Gathers the properties of each custom event with this name since the SDK's call list was last
  // cleared, so its size tells how often the event was sent.
  std::vector<engine::SdkJson> Reports(const std::string& name) const {
    std::vector<engine::SdkJson> found;
    for (const auto& call : sdk->CallsTo("TrackCustomEvent")) {
      if (call.args.value("name", "") == name) found.push_back(call.args["properties"]);
    }
    return found;
  }
  Game::Scripts::Data::PlayerData& player() { return *DataManager::Get<Game::Scripts::Data::PlayerData>(); }
};

// --- gate and keys ---

TEST_F(CollectorsPassManagerTest, BelowLevel91OrSwitchedOffNothingRunsAndKeysWait) {
  // 89 cleared levels put the player on level 90, one short of the gate, and 90 cleared put them
  // on 91, the first level that runs the pass. The third case has the level but not the switch.
  struct Case {
    bool on;
    int cleared;
    bool active;
  } cases[] = {{true, 89, false}, {true, 90, true}, {false, 120, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    pass = c.on;
    level = c.cleared;
    // Removed before the restart, so that finding the key later proves this case's visit wrote it
    // and not the case before.
    Prefs::DeleteKey("CollectorsPassStoredProgress");
    RestartOn(nullptr, On(1, 10, 12));
    Utils::SetAccumulatedProgress(3);
    VisitAt(On(1, 10, 12));
    StepSeconds(2);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(Pass()->IsFeatureActive, c.active);
    EXPECT_EQ(Shown(Pass()->CollectorsPassIndicator), c.active);
    EXPECT_EQ(Prefs::HasKey("CollectorsPassStoredProgress"), c.active);
    // The three pending keys reach the progress only while the pass runs. With the pass inactive
    // the progress stays 0.
    EXPECT_EQ(Utils::GetProgress(), c.active ? 3 : 0);
    // Clears the keys added by an active case, so the next case starts from 0 again.
    Utils::SetProgress(0);
  }
}

TEST_F(CollectorsPassManagerTest, AHardWinFliesItsKeysAndAddsThemOneSecondInDoubledUnderX2WithTwoIcons) {
  struct Case {
    bool x2;
    int added, icons;
  } cases[] = {{false, 3, 1}, {true, 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x2);
    VisitAt(On(1, 10, 12));
    Utils::SetProgress(0);
    if (c.x2) economy->SetX2Rewards(30);
    Utils::SetAccumulatedProgress(3);
    Visit();
    // Read after the visit has opened the menu but before the flight, so the difference further
    // down counts just this win's icons.
    const int before = Pass()->FloatingIconsCreated;
    EXPECT_EQ(Utils::GetProgress(), 0) << "not before the flight";
    // Steps until the keys land instead of waiting a fixed time, then checks the amount at that
    // very moment: 3 keys, or 6 under X2.
    ASSERT_TRUE(app().StepUntil([] { return Utils::GetProgress() > 0; }, 3));
    EXPECT_EQ(Utils::GetProgress(), c.added);
    EXPECT_EQ(Utils::GetAccumulatedProgress(), 0);
    // Two more seconds give a second, mistaken addition the time to show up.
    StepSeconds(2);
    EXPECT_EQ(Pass()->FloatingIconsCreated - before, c.icons);
    EXPECT_EQ(Utils::GetProgress(), c.added) << "added once";
  }
}

TEST_F(CollectorsPassManagerTest, KeysPendingWhenTheWindowHasClosedAreDroppedAndTheEndRunsAtTheFirstTick) {
  VisitAt(On(1, 10, 12));
  Utils::SetProgress(40);
  Utils::SetAccumulatedProgress(3);
  // With all rows claimed and 40 keys, far below the 556 where the bank begins, the end has
  // nothing to pay and can finish within the visit itself.
  ClaimEverything();
  // One hour after the window closed at noon on the 31st. The three pending keys must be dropped,
  // not added to the old pass or kept for February's.
  VisitAt(On(1, 31, 13));
  EXPECT_EQ(Utils::GetAccumulatedProgress(), 0);
  EXPECT_EQ(Utils::GetProgress(), 0) << "the end reset the pass";
  EXPECT_EQ(Int(Utils::COLLECTORS_PASS_END_PROCESSED), 1);
  EXPECT_FALSE(Shown(Pass()->CollectorsPassIndicator)) << "no pass runs after the last day's noon";
}

// --- the end ---

TEST_F(CollectorsPassManagerTest, AMonthAwayEndsTheOldPassOnceAndTheNewOneStartsFromZero) {
  VisitAt(On(1, 10, 12));
  EXPECT_EQ(game().CollectorsPassStartDate, On(1, 1, 12));
  Utils::SetProgress(30);  // row 6 reached
  // Everything is claimed first and one flag then cleared, which leaves the bomb of row 6 as the
  // single debt. Row 6 is reached because 30 keys lie above its threshold of 26.
  ClaimEverything();
  Utils::SetFreemiumTierClaimed(6, false);  // bomb 1 owed
  Prefs::SetInt(ShopManager::kDeradovuviZirePurchased, 1);
  Prefs::Save();
  const int bombs = Balance(kBomb);
  // Skips February altogether. January's end must still be paid, and the new start date must be
  // March's, not that of the month in between.
  VisitAt(On(3, 5, 12));
  // No "bank" is expected, since 30 keys are far from the 556 that open it.
  EXPECT_EQ(CollectEnd(), (std::vector<std::string>{"all", "end"}));
  EXPECT_EQ(Balance(kBomb), bombs + 1);
  EXPECT_EQ(ClaimAll()->TitleText->text(), Localization::GetTranslation("Collectors_Pass_Rewards"));
  EXPECT_EQ(game().CollectorsPassStartDate, On(3, 1, 12));
  EXPECT_EQ(Utils::GetProgress(), 0);
  EXPECT_EQ(Int(ShopManager::kDeradovuviZirePurchased), 0);
  EXPECT_EQ(Int(Utils::COLLECTORS_PASS_END_PROCESSED), 0) << "March's end is still to come";
  // Row 0 needs no keys, so its free and premium gifts are both claimable as soon as the new pass
  // begins.
  EXPECT_EQ(Pass()->GetClaimableRewardsCount(), 2) << "row 0 of the new pass";
  for (int r = 1; r < Utils::TIERS_COUNT; ++r) EXPECT_FALSE(Utils::GetFreemiumTierClaimed(r)) << r;
  VisitAt(On(3, 6, 12));
  EXPECT_TRUE(CollectEnd().empty()) << "ended once";
  EXPECT_EQ(Balance(kBomb), bombs + 1);
}

TEST_F(CollectorsPassManagerTest, TheBankIsPaidOnceAndAnEmptyEndShowsOnlyTheEndPanel) {
  struct Case {
    int month, lastDay;
    int keys, bank;
    // The bank pays 100 coins for every 10 keys past 556, so 130 extra keys make 1300 coins. The
    // February case stops at 100 keys, has no bank, and shows the end panel alone.
    std::vector<std::string> shown;
  } cases[] = {{1, 31, 556 + 130, 1300, {"bank", "end"}}, {2, 28, 100, 0, {"end"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    VisitAt(On(c.month, 10, 12));
    Utils::SetProgress(c.keys);
    ClaimEverything();
    Prefs::Save();
    const int coins = Balance(kCoins);
    VisitAt(On(c.month, c.lastDay, 13));
    EXPECT_EQ(CollectEnd(), c.shown);
    EXPECT_EQ(Balance(kCoins), coins + c.bank);
    // Neither the owed amount nor a journal entry may remain after collecting, or the next visit
    // would have something to pay again.
    EXPECT_EQ(Int(M::kOwedBankCoins), 0);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    // The placement is checked only where coins were paid, because the case without a bank makes
    // no such grant.
    if (c.bank > 0) {
      int placed = 0;
      for (const auto& call : sdk->CallsTo("TrackItemTransaction")) {
        if (call.args.value("placement", -1) == static_cast<int>(PlacementType::CollectorsPass)) ++placed;
      }
      EXPECT_GE(placed, 1) << "granted with the pass's placement";
    }
  }
}

TEST_F(CollectorsPassManagerTest, TheGoldenFrameAndTheEighthLifeGoAtTheEnd) {
  VisitAt(On(1, 10, 12));
  player().CurrentFrameId = Utils::GOLDEN_FRAME_ID;
  player().Save();
  ClaimEverything();
  VisitAt(On(1, 31, 13));
  EXPECT_EQ(player().CurrentFrameId, 0);
  // Five is the normal limit, so a life count above it would mean that the pass's extra life
  // outlived the pass.
  EXPECT_LE(Prefs::GetInt("Lives", 5), 5);
}

TEST_F(CollectorsPassManagerTest, AClockMovedBackIntoTheEndedMonthDoesNotEndItAgain) {
  VisitAt(On(1, 10, 12));
  ClaimEverything();
  VisitAt(On(1, 31, 13));
  CollectEnd();
  // Gives a second end something to act on: if January ran again, these 20 keys would have reached
  // rows up to 5.
  Utils::SetProgress(20);  // keys of a pass that does not run are not paid as an end
  VisitAt(On(1, 20, 12));
  EXPECT_TRUE(CollectEnd().empty());
  // Crosses January's last noon a second time. The end has to be remembered by month and not by
  // whether the clock just passed the date.
  VisitAt(On(1, 31, 14));
  EXPECT_TRUE(CollectEnd().empty()) << "January's end went out already";
}

// A quit and a kill at every saved step of the end: each owed reward and the bank once.
TEST_F(CollectorsPassManagerTest, EveryStepOfTheEndSurvivesAKillOrAQuitAndPaysOnce) {
  VisitAt(On(1, 10, 12));
  // 50 keys past 556 are five full steps of ten, hence 500 coins.
  Utils::SetProgress(556 + 50);  // bank 500
  ClaimEverything();
  // One row reward is owed beside the bank, so the kill points cover both kinds of payout in the
  // same end.
  Utils::SetPremiumTierClaimed(4, false);  // rocket 1 owed
  Prefs::Save();
  const int coins = Balance(kCoins), rockets = Balance(kRocket);
  // Runs the whole end once and keeps the disk as it stood at each save. Balances are read before
  // this, as the run itself pays out.
  auto disks = KillPoints([this] {
    VisitAt(On(1, 31, 13));
    CollectEnd();
  });
  ASSERT_GE(disks.size(), 4u);
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    // Each state is resumed an hour later, still on the last day, so the end must be finished from
    // what the disk holds and not from anything in memory.
    RestartOn(disks[i].get(), On(1, 31, 14));
    StepSeconds(1.2);
    CollectEnd();
    EXPECT_EQ(Balance(kCoins), coins + 500);
    EXPECT_EQ(Balance(kRocket), rockets + 1);
    EXPECT_EQ(Int(M::kOwedBankCoins), 0);
    EXPECT_TRUE(AllRewardsPanelController::StoredShowings().empty());
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
    // A second restart after collecting shows whether the paid state was itself saved. If it were
    // only in memory, the pop-ups would come back here.
    SaveAndRestart(On(1, 31, 15));
    EXPECT_TRUE(CollectEnd().empty()) << "nothing more after a quit";
  }
  // A quit with the end's pop-ups still queued: shown again at the next visit.
  RestartOn(disks.front().get(), On(1, 31, 14));
  // Restarts at once, without collecting, so the pop-ups of the end have to come back from stored
  // data.
  SaveAndRestart(On(1, 31, 15));
  std::vector<std::string> shown = CollectEnd();
  // Sorted because the order in which restored pop-ups return is not part of this check. The end
  // panel is not among those expected.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"all", "bank"}));
  EXPECT_EQ(Balance(kCoins), coins + 500);
  EXPECT_EQ(Balance(kRocket), rockets + 1);
}

// --- notices ---

TEST_F(CollectorsPassManagerTest, TheStartedNoticeComesAt18OnTheFirstAndTheReminderAt06OnTheLastDay) {
  struct Case {
    engine::DateTime now;
    std::optional<engine::DateTime> started, reminder;
  } cases[] = {{On(1, 10, 12), On(2, 1, 18), On(1, 31, 6)},
               {On(1, 1, 8), On(1, 1, 18), On(1, 31, 6)},
               {On(1, 31, 8), On(2, 1, 18), std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.Day());
    // This flag belongs to the class and not to one instance, so each case clears it before
    // restarting to have its notices created anew.
    M::NotificationsCreated = false;
    const TempDir fresh;  // a device that has no notice of ours pending yet
    RestartOn(&fresh, c.now);
    StepSeconds(1);
    std::map<int, engine::DateTime> got;
    // Keyed by notice id, so if an id was scheduled more than once the last delivery time counts.
    // Id 18 is the start notice and 19 the reminder.
    for (const GameNotification& n : notices->GameNotificationsManager->ScheduledLog()) got[*n.id] = *n.deliveryTime;
    ASSERT_EQ(got.count(18), 1u);
    ExpectAbout(got[18], *c.started);
    EXPECT_EQ(got.count(19), c.reminder ? 1u : 0u);
    if (c.reminder && got.count(19)) ExpectAbout(got[19], *c.reminder);
  }
}

// --- the panel ---

TEST(CollectorsPassPanelMath, ListPositionAndBubbleSizes) {
  struct Case {
    float keys, position;
  } cases[] = {{0, 0}, {1, 8}, {20, 5.4f * 256 - 248}, {555, 29.98f * 256 - 248}, {556, 7535}, {900, 7535}};
  for (const Case& c : cases) EXPECT_NEAR(M::ScrollPosition(c.keys), c.position, 1e-3) << c.keys;
  // Three items fill a line, so five need a second one, which adds 104 units of height. Two items
  // need only 272 of width.
  EXPECT_EQ(M::BubbleSize(5), (engine::Vector2{376, 272}));
  EXPECT_EQ(M::BubbleSize(2), (engine::Vector2{272, 168}));
  EXPECT_EQ(M::BubbleSize(3), (engine::Vector2{376, 168}));
}

TEST_F(CollectorsPassManagerTest, OpeningAt20KeysScrollsFromTheTopAfterAPauseAndRowsFillRowByRow) {
  VisitAt(On(1, 10, 12));
  Utils::SetProgress(20);
  Pass()->OnIndicatorPressed();
  ASSERT_TRUE(Shown(Pass()->ProgressPanel));
  ASSERT_EQ(Pass()->CollectorsPassRows.size(), 31u);
  EXPECT_EQ(Int("HideCollectorsPassNotificationBud"), 1);
  // The shown progress is stored as soon as the panel opens, not when the animation ends, so
  // closing early does not replay it.
  EXPECT_EQ(Int("CollectorsPassStoredProgress"), 20);
  // The stored progress was 0 before this opening, so the scroll begins at the top and runs to the
  // position for 20 keys.
  EXPECT_FLOAT_EQ(Pass()->Content->anchoredPosition().y, 0);
  StepSeconds(0.9);
  EXPECT_FLOAT_EQ(Pass()->Content->anchoredPosition().y, 0) << "the pause";
  EXPECT_TRUE(Pass()->IsScrollAnimating());
  StepSeconds(1.2);
  const float mid = Pass()->Content->anchoredPosition().y;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 5.4f * 256 - 248);
  StepSeconds(1.2);
  // By now 3.3 seconds have passed since opening, enough for the pause and the scroll together.
  EXPECT_NEAR(Pass()->Content->anchoredPosition().y, 5.4f * 256 - 248, 0.5f);
  EXPECT_FALSE(Pass()->IsScrollAnimating());
  const auto& rows = Pass()->CollectorsPassRows;
  EXPECT_FLOAT_EQ(rows[4]->ProgressSlider->value(), 1);
  // Row 5 is reached at 16 keys and row 6 at 26, so 20 keys fill 4 of the 10 between them. The
  // label below shows the same 4/10 with 6 as its target.
  EXPECT_NEAR(rows[5]->ProgressSlider->value(), 0.4f, 1e-4);
  EXPECT_FLOAT_EQ(rows[6]->ProgressSlider->value(), 0);
  EXPECT_TRUE(rows[5]->GoldenSeparator->activeSelf());
  EXPECT_TRUE(rows[5]->FreemiumClaimButton->activeSelf());
  EXPECT_FALSE(rows[6]->FreemiumClaimButton->activeSelf());
  EXPECT_EQ(Pass()->ProgressSliderText->text(), "4/10");
  EXPECT_EQ(Pass()->ProgressSliderTierText->text(), "6");
  // The look of each medallion: reached, next, later.
  EXPECT_EQ(rows[5]->TierIndicator->sprite(), rows[5]->TierIndicatorSprites[0]);
  EXPECT_EQ(rows[6]->TierIndicator->sprite(), rows[6]->TierIndicatorSprites[1]);
  EXPECT_EQ(rows[7]->TierIndicator->sprite(), rows[7]->TierIndicatorSprites[2]);
  EXPECT_TRUE(rows[0]->StartTierBud->activeSelf());
  EXPECT_FALSE(rows[0]->TierText->gameObject()->activeSelf());
  EXPECT_EQ(rows[7]->TierText->text(), "7");
  // Opened again with nothing new: no animation.
  Pass()->ToggleProgressPanel(false);
  Pass()->ToggleProgressPanel(true);
  EXPECT_FALSE(Pass()->IsScrollAnimating());
}

TEST_F(CollectorsPassManagerTest, At556KeysOrMoreTheListRestsAtTheEndAndTheBankReadsItsCoins) {
  VisitAt(On(1, 10, 12));
  Utils::SetProgress(556 + 125);  // 1,200 coins
  Prefs::SetInt("CollectorsPassStoredProgress", 556 + 125);
  Prefs::SetInt("CollectorsPassStoredCoins", 1200);
  // The manager holds its own copies of the stored values, so they are set along with the saved
  // ones. Otherwise the panel would animate from its old numbers.
  Pass()->CollectorsPassStoredProgress = 556 + 125;
  Pass()->CollectorsPassStoredCoins = 1200;
  // Three more keys do not complete a step of ten, so 128 keys past 556 are still worth 1200
  // coins.
  Utils::SetProgress(556 + 128);  // 1,200, the bank's next step 8/10
  Pass()->ToggleProgressPanel(true);
  StepSeconds(3.5);
  EXPECT_FLOAT_EQ(Pass()->Content->anchoredPosition().y, M::CONTENT_MAXIMUM_POSITION);
  EXPECT_TRUE(Shown(Pass()->ProgressSliderCoinsLabel));
  EXPECT_FALSE(Shown(Pass()->ProgressSliderTierLabel));
  EXPECT_TRUE(Pass()->LastRowSlider->gameObject()->activeSelf());
  EXPECT_FALSE(Pass()->CollectorsChestButton->interactable());
  EXPECT_EQ(Pass()->LastRowSliderText->text(), "1200/2500");
  const auto& rows = Pass()->CollectorsPassRows;
  // Row 30 is the last, so its background is given no height, while the row before it keeps the
  // full 256.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(rows[30]->Background->gameObject())->sizeDelta().y, 0);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(rows[29]->Background->gameObject())->sizeDelta().y, 256);
  // The bank's animation counts through whole coins.
  Pass()->UpdateBonusCoinsSlider(1250);
  EXPECT_EQ(Pass()->LastRowSliderText->text(), "1250/2500");
  EXPECT_FLOAT_EQ(Pass()->LastRowSlider->value(), 0.5f);
  // 1212.5 has two nearest whole numbers and the even one is shown. Plain rounding up would give
  // 1213.
  Pass()->UpdateBonusCoinsSlider(1212.5f);
  EXPECT_EQ(Pass()->LastRowSliderText->text(), "1212/2500") << "halves to even";
}

TEST_F(CollectorsPassManagerTest, PromptBubblesSayClaimedOrNotYetAndSitTwelveUnitsAside) {
  VisitAt(On(1, 10, 12));
  Utils::SetProgress(20);
  Utils::SetFreemiumTierClaimed(2, true);
  Pass()->ToggleProgressPanel(true);
  StepSeconds(3.5);
  const auto& rows = Pass()->CollectorsPassRows;
  struct Case {
    int row;
    bool premium;
    int prompt;  // -1: none (a claim button stands there)
  } cases[] = {{2, false, 2}, {9, false, 0}, {9, true, 0}, {3, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row * 2 + c.premium);
    // Hides the bubble of the previous case, which would otherwise make the case without a prompt
    // fail.
    Pass()->HidePromptBubbles();
    rows[static_cast<size_t>(c.row)]->ShowTierBubble(c.premium);
    if (c.prompt < 0) {
      EXPECT_FALSE(Pass()->TierBubble->gameObject()->activeSelf());
      continue;
    }
    ASSERT_TRUE(Pass()->TierBubble->gameObject()->activeSelf());
    EXPECT_EQ(Pass()->TierBubbleText->text(),
              Localization::GetTranslation("CP_Tier_Prompt_" + std::to_string(c.prompt)));
    CollectionRewardVisualizer* widget = (c.premium ? rows[static_cast<size_t>(c.row)]->PremiumRewardVisualizer
                                                    : rows[static_cast<size_t>(c.row)]->FreemiumRewardVisualizer)
                                             .Get();
    // Measured from the reward the bubble belongs to: 12 units right of a premium reward, 12 units
    // left of a free one.
    const float dx = Pass()->TierBubble->transform().position().x - widget->transform().position().x;
    EXPECT_NEAR(dx, c.premium ? 12 : -12, 0.5f);
    EXPECT_TRUE(Shown(Pass()->BubblesRaycastBlocker));
  }
  // Row 5's chest of two items: a bubble of one line.
  rows[5]->ShowBubbleParent(false);
  EXPECT_EQ(Pass()->RewardsBubble->sizeDelta(), (engine::Vector2{272, 168}));
  EXPECT_TRUE(Pass()->ProgressRewardVisualizers[1]->gameObject()->activeSelf());
  EXPECT_FALSE(Pass()->ProgressRewardVisualizers[2]->gameObject()->activeSelf());
}

TEST_F(CollectorsPassManagerTest, ClaimingRowZerosPremiumGiftPaysItsThreeItemsOnceAndReportsIt) {
  VisitAt(On(1, 10, 12));
  Pass()->ToggleProgressPanel(true);
  StepSeconds(0.5);
  const int coins = Balance(kCoins), paints = Balance(kPaints), skipIts = Balance(kSkipIts);
  CollectorsPassRowController* row = Pass()->CollectorsPassRows[0].Get();
  ASSERT_TRUE(row->PremiumClaimButton->activeSelf());
  row->ClaimPremiumReward();
  // The second call stands for a double press. The claimed flag from the first must stop it, so
  // the balances rise once and one report is sent.
  row->ClaimPremiumReward();
  EXPECT_EQ(Balance(kCoins), coins + 50);
  EXPECT_EQ(Balance(kPaints), paints + 10);
  EXPECT_EQ(Balance(kSkipIts), skipIts + 2);
  EXPECT_TRUE(Utils::GetPremiumTierClaimed(0));
  EXPECT_FALSE(row->PremiumClaimButton->activeSelf());
  EXPECT_TRUE(row->PremiumCheckmark->activeSelf());
  const auto reports = Reports("collectors_pass_reward_claimed");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["reward_index"], 0);
  EXPECT_EQ(reports[0]["is_premium"], true);
  EXPECT_EQ(reports[0]["level"], 121);
  // The report names the pass by its start, January 1st at noon, and not by the day of the claim.
  EXPECT_EQ(reports[0]["collectors_pass_date"], engine::PrefDate::ToText(On(1, 1, 12)));
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  Pass()->ToggleProgressPanel(false);
  // Row 0 offered two gifts and the premium one is taken, so the free one remains.
  EXPECT_EQ(Pass()->ClaimableRewardsCount, 1) << "recounted when the panel closes";
}

TEST_F(CollectorsPassManagerTest, ARowClaimIsPaidOnceAcrossAKillAtAnyStep) {
  VisitAt(On(1, 10, 12));
  Utils::SetProgress(2);  // row 1: a rocket
  Prefs::Save();
  const int rockets = Balance(kRocket);
  auto disks = KillPoints([this] {
    Pass()->ToggleProgressPanel(true);
    StepSeconds(3.5);  // past the rows' animation from 0 keys
    Pass()->CollectorsPassRows[1]->ClaimFreemiumReward();
  });
  ASSERT_FALSE(disks.empty());
  for (size_t i = 0; i < disks.size(); ++i) {
    SCOPED_TRACE(i);
    RestartOn(disks[i].get(), On(1, 10, 13));
    Pass()->CollectorsPassStoredProgress = 2;  // no animation: the row shows its claim at once
    StepSeconds(1.2);
    // A kill may come before or after the claimed flag was saved. Without the flag the player
    // presses again; with it, the restart alone must have paid. Both ways end at exactly one
    // rocket.
    if (!Utils::GetFreemiumTierClaimed(1)) {
      Pass()->ToggleProgressPanel(true);
      Pass()->CollectorsPassRows[1]->ClaimFreemiumReward();
    }
    EXPECT_EQ(Balance(kRocket), rockets + 1);
    EXPECT_EQ(GrantJournal::PendingCount(), 0);
  }
}

}  // namespace
