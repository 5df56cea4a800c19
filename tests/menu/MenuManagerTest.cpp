/*
 * Drives the built menu scene through its MenuManager and checks the stored values, panel
 * positions, flying copies, pop-ups and reports that result. Levels, lives and configs are mostly
 * prepared before OpenMenu, because the menu repairs and reads them while it starts; the tests
 * then click or call the controller and step time forward. Several row tables reopen the menu
 * within one test, so preferences and a running unlimited period carry over to the next row unless
 * that row overwrites them.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/PlaneModeController.h"
#include "menu/BlackoutFader.h"
#include "engine/core/Network.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "events/pass/CollectorsPassUtils.h"
#include "menu/LivesButton.h"
#include "menu/TopBar.h"

using engine::GameObject;
using engine::Objects;
using engine::Prefs;
using engine::Scenes;

namespace {

class MenuManagerTest : public MenuFixture {
 protected:
  MenuManager& menu() { return *MenuManager::Instance(); }
  // Counts by exact object name, so it finds copies that carry their template's name. An object
  // that is inactive, or sits under an inactive parent, is left out.
  int ActiveCopies(const std::string& name) {
    int n = 0;
    for (engine::RectTransform* rect : Objects::FindObjectsOfType<engine::RectTransform>()) {
      GameObject* go = rect->gameObject();
      n += go->name() == name && go->activeInHierarchy() ? 1 : 0;
    }
    return n;
  }
  void StartUnlimitedLives() { economy->SetInfinitLives(30); }
};

TEST_F(MenuManagerTest, ThePaintMultiplierFollowsTheLevel) {
  struct Row {
    // The levels sit on both sides of each change: 5 and 6, 10 and 11, 15 and 16. Level 400 shows
    // that the multiplier does not drop below 1.
    int level, multiplier;
  } rows[] = {{0, 4}, {5, 4}, {6, 3}, {10, 3}, {11, 2}, {15, 2}, {16, 1}, {400, 1}};
  for (const Row& row : rows) EXPECT_EQ(MenuManager::PaintMultiplierFor(row.level), row.multiplier) << row.level;
}

TEST_F(MenuManagerTest, TheStartRepairsTheLevelBeforeTheMultiplierAndOnboardingReadIt) {
  // A cloud copy lost progress: the preference copy holds level 40.
  Prefs::SetInt(MenuManager::kLevelSafe, 40);
  Prefs::SetInt(MenuManager::kLevelDotSafe, 7);
  // The two counters are repaired in opposite directions because the higher value wins: level 12
  // is raised to the copy's 40, while the copy's 7 dots levels are raised to the record's 9.
  game().Level = 12;
  game().DotsLevels = 9;
  // The key must be missing here, or finding it after the menu opens would prove nothing.
  ASSERT_FALSE(Prefs::HasKey(TimeManager::kAwayTime));
  OpenMenu();
  EXPECT_EQ(game().Level, 40);
  // Level 12 would give a multiplier of 2 and level 40 gives 1, so a 1 here also proves that the
  // repair ran before the multiplier was chosen.
  EXPECT_EQ(ABTestManager::RRenConfigs.PaintMultiplier, 1) << "the multiplier of the repaired level";
  EXPECT_EQ(Prefs::GetInt(MenuManager::kLevelDotSafe), 9) << "the higher dots counter is copied";
  EXPECT_EQ(game().DotsLevels, 9);
  EXPECT_TRUE(Prefs::HasKey(TimeManager::kAwayTime));
  EXPECT_TRUE(audio->IsMenuBackgroundPlaying);
  EXPECT_NE(menu().fader.Get(), nullptr);
}

TEST_F(MenuManagerTest, AHigherSavedLevelRaisesItsCopy) {
  Prefs::SetInt(MenuManager::kLevelSafe, 40);
  game().Level = 41;
  OpenMenu();
  EXPECT_EQ(Prefs::GetInt(MenuManager::kLevelSafe), 41);
}

TEST_F(MenuManagerTest, MetaOnboardingLastsUpToTheNoSagaStart) {
  struct Row {
    int level;
    bool onboarding;
  } rows[] = {{0, true}, {82, true}, {83, false}, {200, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    game().Level = row.level;
    // Record and copy are set to the same level, so the repair at the menu's start has nothing to
    // raise and the row's own level is the one tested.
    Prefs::SetInt(MenuManager::kLevelSafe, row.level);
    OpenMenu();
    EXPECT_EQ(menu().isMetaOnboarding, row.onboarding);
  }
}

TEST_F(MenuManagerTest, TheSidePanelsSlideInAfterTheEntranceStep) {
  StartUnlimitedLives();
  // Stored below the maximum on purpose: the menu has to raise the 2 itself because an unlimited
  // period is already running.
  StoreLives(2);
  elevatix->enabled = true;
  OpenMenu();
  engine::RectTransform& left = *menu().LeftHud;
  engine::RectTransform& right = *menu().RightHud;
  // The panels are sampled about 0.1 s and 0.25 s after the menu opened, both times still at their
  // outer positions, and again at about 0.95 s, when the slide has to be finished.
  StepSeconds(0.1);
  EXPECT_EQ(LivesButton::StoredLives(), CollectorsPassUtils::MAXIMUM_LIVES) << "unlimited lives fill the count";
  EXPECT_FLOAT_EQ(left.anchoredPosition().x, -400);
  EXPECT_FLOAT_EQ(right.anchoredPosition().x, 400);
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(left.anchoredPosition().x, -400) << "0.25 s of delay";
  StepSeconds(0.7);
  EXPECT_NEAR(left.anchoredPosition().x, menu().LeftHudDefaultPos, 0.01);
  EXPECT_NEAR(right.anchoredPosition().x, menu().RightHudDefaultPos, 0.01);
  EXPECT_EQ(liveOps->CallsTo("TrackEnterMainScreen").size(), 1u);
}

TEST_F(MenuManagerTest, TheHudSlidesOutAndBackIn) {
  OpenMenu();
  // Lets the entrance finish first, so that the exit starts from panels at rest.
  StepSeconds(1);
  engine::RectTransform& bottom = *menu().BottomHud;
  engine::RectTransform& top = *menu().TopHud;
  menu().ExitAnimation();
  StepSeconds(1);
  // The outer positions are offsets from each panel's default: 600 down for the bottom, 600 up for
  // the top and 400 to the left for the left panel.
  EXPECT_NEAR(bottom.anchoredPosition().y, menu().BottomHudDefaultPos - 600, 0.01);
  EXPECT_NEAR(top.anchoredPosition().y, menu().TopHudDefaultPos + 600, 0.01);
  EXPECT_NEAR(menu().LeftHud->anchoredPosition().x, menu().LeftHudDefaultPos - 400, 0.01);
  menu().EntranceAnimation();
  StepSeconds(1);
  EXPECT_NEAR(bottom.anchoredPosition().y, menu().BottomHudDefaultPos, 0.01);
  EXPECT_NEAR(top.anchoredPosition().y, menu().TopHudDefaultPos, 0.01);
}

TEST_F(MenuManagerTest, ThePlayButtonSpendsALifeAndOpensTheLevel) {
  struct Row {
    const char* name;
    int lives;
    bool unlimited;
    bool opensLevel;
    int livesAfter;
  } rows[] = {
      {"three lives", 3, false, true, 2},
      {"no life", 0, false, false, 0},
      {"unlimited lives, none stored", 0, true, true, CollectorsPassUtils::MAXIMUM_LIVES},
  };
  // The unlimited row has to stay last. Nothing ends its 30-minute period inside the loop, so a
  // row after it would not spend a life either.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removed in each row, so that the 1 read below was written by this row's click and not by an
    // earlier one.
    Prefs::DeleteKey(MenuManager::kFirstLunch);
    StoreLives(row.lives);
    if (row.unlimited) StartUnlimitedLives();
    OpenMenu();
    ASSERT_TRUE(PlayButton()->Click());
    // Read before any step, so the life must be gone when Click returns and not only once the
    // level has loaded. In the unlimited row the menu had already filled the stored 0 to the
    // maximum, and the click takes nothing from it.
    EXPECT_EQ(LivesButton::StoredLives(), row.livesAfter) << "spent in the menu, in the same call";
    EXPECT_EQ(Prefs::GetInt(MenuManager::kFirstLunch), 1);
    EXPECT_EQ(static_cast<bool>(menu().ActiveNoLives), !row.opensLevel);
    // The result is not asserted, because the row without lives is expected to run into the time
    // limit; the next line compares the outcome with the row.
    app().StepUntil([this] { return InLevel(); }, 1);
    EXPECT_EQ(InLevel(), row.opensLevel);
    EXPECT_EQ(LivesButton::StoredLives(), row.livesAfter);
  }
}

TEST_F(MenuManagerTest, TheFirstRunFillsTheLivesAndTooManyAreCutToTheMaximum) {
  // StoreLives is not called before this first opening, because it sets the first-run key and the
  // menu would then keep the stored count.
  OpenMenu();
  EXPECT_EQ(LivesButton::StoredLives(), CollectorsPassUtils::MAXIMUM_LIVES);
  EXPECT_EQ(Prefs::GetInt(LivesButton::kFirstRunLives), 1);
  StoreLives(9);
  OpenMenu();
  EXPECT_EQ(LivesButton::StoredLives(), CollectorsPassUtils::MAXIMUM_LIVES);
  StoreLives(0);
  OpenMenu();
  EXPECT_EQ(LivesButton::StoredLives(), 0) << "a later run keeps what is stored";
}

TEST_F(MenuManagerTest, FromTheLevelTheMenuOpensAgainWithItsCounts) {
  StoreLives(4);
  OpenMenu();
  PlayButton()->Click();
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 1));
  BlackoutFader* levelFader = Objects::FindObjectOfType<BlackoutFader>();
  ASSERT_NE(levelFader, nullptr);
  // Leaves through the level's own fader instead of OpenMenu, so the way back that the level uses
  // is covered too.
  levelFader->GoToScene(GameScenes::kMenuScene);
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == GameScenes::kMenuScene; }, 1));
  Step();
  auto* lives = Objects::Find(MenuScene::kLivesText)->GetComponent<engine::Text>();
  // Four lives were stored and the play button spent one; the label of the newly built menu has to
  // show what is left.
  EXPECT_EQ(lives->text(), "3");
  PlayButton()->Click();
  EXPECT_TRUE(app().StepUntil([this] { return InLevel(); }, 1)) << "and on to the next level";
}

TEST_F(MenuManagerTest, ThePreLevelPopUpTakesOverFromItsStartLevel) {
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  struct Row {
    int level;
    bool popup;
  } rows[] = {{104, false}, {105, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    game().Level = row.level;
    Prefs::SetInt(MenuManager::kLevelSafe, row.level);
    OpenMenu();
    engine::Callback<> start;
    // Takes the place of the real pop-up and keeps the callback it is handed, so the test decides
    // when play is pressed. At level 104 the hook is not called and start stays empty; at 105 the
    // click only fills start, and the level opens after Invoke.
    menu().preGamePopup = [&start](engine::Callback<> onStart) { start = onStart; };
    PlayButton()->Click();
    StepSeconds(0.5);
    EXPECT_EQ(static_cast<bool>(start), row.popup);
    EXPECT_EQ(InLevel(), !row.popup) << "nothing else happens while the pop-up is open";
    if (row.popup) {
      start.Invoke();  // its play button
      EXPECT_TRUE(app().StepUntil([this] { return InLevel(); }, 1));
    }
  }
}

TEST_F(MenuManagerTest, OfflineBeyondTheAllowedGamesThePlayButtonWaitsForTheNetwork) {
  GameObject* gateObject = GameObject::Create("PlaneModeController");
  // The gate is created before the menu is loaded and has to survive that scene change.
  Objects::DontDestroyOnLoad(gateObject);
  auto* gate = gateObject->AddComponent<PlaneModeController>();
  Step();
  sdk->storedGameCount = 1;
  gate->OnNimbrelInitFinished();  // two games counted, one allowed offline
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  OpenMenu();
  PlayButton()->Click();
  StepSeconds(0.5);
  EXPECT_FALSE(InLevel());
  EXPECT_TRUE(gate->IsPopupShown());
  // There is no second click: the press made while offline is remembered, and the level opens once
  // the network is back.
  engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 3));
}

TEST_F(MenuManagerTest, ElevenCoinsFlyToTheCoinIconAndRefreshTheLabels) {
  OpenMenu();
  StepSeconds(1);
  auto* label = Objects::Find(MenuScene::kCoinsText)->GetComponent<engine::Text>();
  const std::string before = label->text();
  economy->SetCoinsNoTrack(100);  // credited first; the flight shows it
  menu().DoCoinAnimation(10, {}, {}, 0.5f);
  Step();
  // Coins start 0.04 s apart and a step is 1/60 s. One step shows the first coin, 22 steps (0.367
  // s) show the ten started up to 0.36 s, and 25 steps (0.417 s) include the eleventh, started at
  // 0.4 s.
  EXPECT_EQ(ActiveCopies("FlyingCoin"), 1);
  Step(21);  // 0.367 s: the coins of 0 to 0.36 s
  EXPECT_EQ(ActiveCopies("FlyingCoin"), 10);
  Step(3);
  EXPECT_EQ(ActiveCopies("FlyingCoin"), 11) << "the last one 0.4 s after the first";
  EXPECT_EQ(label->text(), before) << "the label moves when the coins land";
  StepSeconds(4);
  EXPECT_EQ(ActiveCopies("FlyingCoin"), 0);
  EXPECT_EQ(label->text(), std::to_string(economy->GetCoins()));
  // A negative amount must launch no coins at all.
  menu().DoCoinAnimation(-1, {}, {}, 0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(ActiveCopies("FlyingCoin"), 0);
}

TEST_F(MenuManagerTest, ACollectibleFliesToItsTargetAndReportsOnceEvenDoubled) {
  OpenMenu();
  StepSeconds(1);
  engine::Transform* target = &TopBar::Instance()->CoinIcon->transform();
  struct Row {
    const char* name;
    bool x2;
  } rows[] = {{"plain", false}, {"double rewards", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The doubling is not switched off again, so the plain row has to come first.
    if (row.x2) economy->SetX2Rewards(30);
    int completed = 0;
    menu().DoVovoriVizaAnimation(target, 3, engine::Callback<>::Closure([&completed] { ++completed; }));
    // The label shows the amount passed in, also while rewards are doubled.
    EXPECT_EQ(menu().RocketParticleText->text(), "+3");
    Step();
    EXPECT_EQ(ActiveCopies("RocketParticle"), 1);
    StepSeconds(6);
    // Exactly one report per call is required in both rows; a callback run for each landed copy
    // could grant a reward twice.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ActiveCopies("RocketParticle"), 0) << "every copy lands and goes";
    EXPECT_EQ(ActiveCopies("X2Tag"), 0);
  }
}

TEST_F(MenuManagerTest, ACopiedIconFliesAndItsOwnerGoneMeansNoFinish) {
  OpenMenu();
  StepSeconds(1);
  GameObject* icon = Objects::Find("MenuCanvas/TopBar/AvatarIndicator");
  engine::Transform* target = &TopBar::Instance()->CoinIcon->transform();
  int finished = 0;
  menu().CopyAndMove(icon, target, engine::Callback<>::Closure([&finished] { ++finished; }));
  StepSeconds(4);
  EXPECT_EQ(finished, 1);
  GameObject* owner = GameObject::Create("Feature");
  // This callback is bound to the owner object, unlike the first. Once the owner is destroyed the
  // flight still ends and its copy is removed, but the callback is dropped, so the count stays at
  // 1.
  menu().CopyAndMove(icon, target, engine::Callback<>::Closure([&finished] { ++finished; }, owner));
  // Destroyed at once, so the owner is already gone before the first step of the flight.
  Objects::DestroyImmediate(owner);
  StepSeconds(4);
  EXPECT_EQ(finished, 1) << "the feature that asked is gone";
  EXPECT_EQ(ActiveCopies("AvatarIndicator"), 1) << "only the bar's own indicator is left";
}

TEST_F(MenuManagerTest, ARedMessageShowsForOneAndAHalfSeconds) {
  OpenMenu();
  menu().AddLabelRed("No video");
  menu().AddLabelRed("No video");
  EXPECT_EQ(ActiveCopies("RedMessage"), 2) << "several messages overlap";
  // The two checks stand on either side of the 1.5 s lifetime: 1.4 s here, then 1.6 s in total.
  StepSeconds(1.4);
  EXPECT_EQ(ActiveCopies("RedMessage"), 2);
  StepSeconds(0.2);
  EXPECT_EQ(ActiveCopies("RedMessage"), 0);
}

TEST_F(MenuManagerTest, TheOpenedTabIsReportedByIndexAndName) {
  OpenMenu();
  struct Row {
    int index;
    // Indices 7 and -1 have no tab name. They are still reported, with the index unchanged and an
    // empty name.
    const char* name;
  } rows[] = {{0, "shop"}, {1, "rooms"}, {2, "home"}, {3, "leaderboard"}, {4, "events"}, {7, ""}, {-1, ""}};
  for (const Row& row : rows) {
    // Clears the previous row's report, since exactly one call is expected below.
    sdk->ClearCalls();
    menu().TrackOpenedTabEvent(row.index);
    auto calls = sdk->CallsTo("TrackCustomEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args["name"], "tab_opened");
    EXPECT_EQ(calls[0].args["properties"]["tab_index"], row.index);
    EXPECT_EQ(calls[0].args["properties"]["tab_name"], row.name);
    EXPECT_EQ(calls[0].args["providers"], engine::SdkJson::array({0}));
  }
}

TEST_F(MenuManagerTest, PanelsOpenAsFreshCopiesUnderTheController) {
  OpenMenu();
  menu().ShowSettings();
  ASSERT_TRUE(menu().ActiveSettings);
  EXPECT_TRUE(menu().isOpenUI);
  EXPECT_TRUE(menu().ActiveSettings->activeInHierarchy());
  // Its close button goes through the controller.
  GameObject* close = Objects::Find("MenuCanvas/MenuSettings/Box/CloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetComponent<engine::Button>()->Click());
  EXPECT_FALSE(menu().isOpenUI);
  // The open flag drops within the click itself, while the reference to the panel is checked only
  // after a step.
  Step();
  EXPECT_FALSE(menu().ActiveSettings);

  menu().ShowNoLives();
  ASSERT_TRUE(menu().ActiveNoLives);
  // With false the pop-up is only deactivated and its reference kept; with true the reference is
  // empty as soon as the call returns, with no step between.
  menu().HideNoLives(false);
  EXPECT_TRUE(menu().ActiveNoLives);
  EXPECT_FALSE(menu().ActiveNoLives->activeSelf());
  menu().HideNoLives(true);
  EXPECT_FALSE(menu().ActiveNoLives);
  menu().HideNoLives(true);  // nothing to hide
}

}  // namespace
