/*
 * Walks a lost level from the continue offer through the panels that show what a loss would cost,
 * to the failure view, quitting and retrying. Tests set event switches and stored progress, call
 * Open to build a session, lose it, and then press real buttons or call the offer's exit. Shown
 * turns the nine loss layers into one number that can be compared with the expected panel. Lives,
 * streaks and event progress live in stored preferences or static fields shared by the sessions a
 * test opens, so each row writes the values it depends on.
 */
#include <gtest/gtest.h>

#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "SessionFixture.h"

using engine::Prefs;

namespace {

// Declining the continue, the loss panels, the failure view, quitting and retrying, on a
// session without a board whose scene changes land on marker scenes.
class GiveUpTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // Install takes ownership of the fake; the raw pointer is kept for scripting it and reading
    // its calls.
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    // The names are those the menu code loads on retry and quit. A marker object is enough, since
    // the tests ask just for the active scene's name.
    engine::Scenes::Register("Game", [] { engine::GameObject::Create("LevelMarker"); });
    engine::Scenes::Register("Menu", [] { engine::GameObject::Create("MenuMarker"); });
    ABTestManager::GlobalConfig.MiniGame = false;
    economy = engine::GameObject::Create("EconomyManager")->AddComponent<EconomyManager>();
    // The retry test opens a new session after a scene change and goes on using this same pointer,
    // so the object has to survive the load.
    engine::Objects::DontDestroyOnLoad(economy->gameObject());
    // No live event runs unless a test switches it on.
    ABTestManager::VovoriVizaConfig.VovoriViza = ABTestManager::RurorOrozudConfig.RurorOrozud = false;
    ABTestManager::SpaceMissionConfig.SpaceMission = ABTestManager::BlitzBattleConfig.BlitzBattle = false;
    ABTestManager::VuzaZidConfig.VuzaZid = ABTestManager::CollectorsPassConfig.CollectorsPass = false;
  }
  // Builds a fresh session on level 21 with 20 levels cleared, and points goal, state and menu at
  // it. A test that opens several sessions destroys these objects itself or lets a scene change do
  // it.
  void Open(int coins = 0) {
    Game().Level = 20;
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
    goal->levelNumber = 21;
    goal->levelInfo = Definition(0);
    state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    menu = engine::GameObject::Create("GameMenuManager")->AddComponent<GameMenuManager>();
    menu->menuCanvas = engine::GameObject::Create("Canvas");
    Step();
    menu->fader = GameScenes::MakeFader(false);
    // The call takes a difference, not a total: with 50 coins in the bank and 60 wanted, it adds
    // 10.
    economy->SetCoinsNoTrack(coins - economy->GetCoins());
  }
  // Null before Open and whenever no offer is up, so a test can assert on the result directly.
  EGP* Offer() const { return menu && menu->ActiveEGP ? menu->ActiveEGP->GetComponent<EGP>() : nullptr; }
  EGP* LoseAndWaitForTheOffer() {
    state->SetGameState(GameState::LevelFailed);
    // The offer comes up after two banner times and a delay; the extra 0.1 seconds keeps the wait
    // from ending exactly on the edge.
    StepSeconds(EGP::kBannerTime * 2 + EGP::kHurryDelay + 0.1);
    return Offer();
  }
  // Gives the index of the one active layer, -1 when none is active, and 100 when several are.
  // With layers 2 and 5 on, the result goes from -1 to 2 to 100, so an expected index also proves
  // that the other layers are off.
  int Shown(const EGP& offer) const {
    int shown = -1;
    for (int i = 0; i < 9; ++i) {
      if (offer.LayersLoss[i]->activeSelf()) shown = shown < 0 ? i : 100;
    }
    return shown;
  }
  // Returns void because a fatal assertion needs that. Such a failure leaves this helper and not
  // the calling test.
  static void Press(engine::GameObject* root, const char* path) {
    engine::Transform* found = root->transform().Find(path);
    ASSERT_NE(found, nullptr) << path;
    // Click is called in code, so visibility has to be checked here; otherwise a test could press
    // a button that the player cannot see.
    ASSERT_TRUE(found->gameObject()->activeInHierarchy()) << path;
    found->gameObject()->GetComponent<engine::Button>()->Click();
  }

  engine::FakePublisherSdk* sdk = nullptr;
  EconomyManager* economy = nullptr;
  LevelGoal* goal = nullptr;
  GameStateManager* state = nullptr;
  GameMenuManager* menu = nullptr;
};

TEST_F(GiveUpTest, EachDeclineShowsTheNextLossPanelThenTheInterstitialAndTheFailureView) {
  ABTestManager::VovoriVizaConfig.VovoriViza = true;
  ABTestManager::RurorOrozudConfig.RurorOrozud = true;
  Prefs::SetInt(GameStateManager::kEGPPlus1, 2);
  Prefs::SetInt(GameStateManager::kStreakDots, 3);
  Open();
  // These two counts are what the session has collected for the two events switched on above. Each
  // gets a panel of its own, so giving up takes three presses: rockets, green balls, then the real
  // decline.
  state->RocketsTriggered = 4;
  state->GreenBallsDestroyed = 7;
  EGP* offer = LoseAndWaitForTheOffer();
  ASSERT_TRUE(offer);
  engine::GameObject* root = offer->gameObject();
  Press(root, "PopUp/Card/GiveUpButton");
  EXPECT_EQ(Shown(*offer), 1);
  EXPECT_EQ(offer->rocketCounter->text(), "+4");
  Press(root, "PopUp/Card/GiveUpButton");
  EXPECT_EQ(Shown(*offer), 2);
  EXPECT_EQ(offer->GreenBallCounter->text(), "+7");
  EXPECT_EQ(Prefs::GetInt(GameMenuManager::kLoseScene), 0) << "not given up yet";
  Press(root, "PopUp/Card/GiveUpButton");
  StepSeconds(EGP::kBannerTime + 0.05);
  EXPECT_EQ(sdk->CallsTo("ShowInterstitial").size(), 1u);
  // The failure view belongs to the same EGP object. The offer's pop-up is gone, yet pointers to
  // the EGP stay valid.
  ASSERT_EQ(Offer(), offer);
  EXPECT_TRUE(offer->LevelFailed->activeSelf());
  EXPECT_FALSE(offer->popUp);
  EXPECT_FALSE(offer->coinsBar->activeSelf());
  // What the give-up leaves.
  EXPECT_EQ(Prefs::GetInt(GameMenuManager::kLoseScene), 1);
  // Giving up adds one to the stored count, from 2 to 3, and wipes the streak of 3.
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1), 3);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kStreakDots), 0);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kIsLastGameWon), 0);
}

TEST_F(GiveUpTest, WithNothingAtStakeTheFirstDeclineGivesUpAndWithoutAnInterstitialTheViewFollowsAtOnce) {
  // With no interstitial ready, none must be requested, and the failure view may not wait for one
  // to close.
  sdk->interstitialAvailable = false;
  Open();
  EGP* offer = LoseAndWaitForTheOffer();
  ASSERT_TRUE(offer);
  Press(offer->gameObject(), "PopUp/Card/GiveUpButton");
  StepSeconds(EGP::kBannerTime + 0.05);
  EXPECT_TRUE(sdk->CallsTo("ShowInterstitial").empty());
  EXPECT_TRUE(offer->LevelFailed->activeSelf());
  EXPECT_TRUE(offer->LevelFailNorLive->activeSelf());
  EXPECT_EQ(Prefs::GetInt(GameMenuManager::kLoseScene), 1);
}

// The rows cover both ends of the cup range. With one coffee left a single cup is on and the cross
// sits at -112; with three the cross has moved to 112 and the text uses another key.
TEST_F(GiveUpTest, TheCoffeePanelShowsTheCupsLeftAndWhereTheCrossFalls) {
  struct Row {
    int coffees;
    bool cups[3];
    float crossX;
    const char* key;
  } rows[] = {{1, {true, false, false}, -112, "Farm_Day_EGP_1"}, {3, {true, true, true}, 112, "Farm_Day_EGP_0"}};
  ABTestManager::VuzaZidConfig.VuzaZid = true;
  VuzaZidUtils::VuzaZidStarted = true;  // as the menu left it: an event runs, unfinished
  VuzaZidUtils::IsFinished = false;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.coffees);
    Prefs::SetInt(VuzaZidUtils::FARM_DAYS_PROGRESS, 4);  // two wins into the second tier (reached at 2)
    Prefs::SetInt(VuzaZidUtils::FARM_DAYS_COFFEES, row.coffees);
    Open();
    EGP* offer = LoseAndWaitForTheOffer();
    ASSERT_TRUE(offer);
    offer->ExitButton();
    EXPECT_EQ(Shown(*offer), 7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(offer->CoffeeCups[i]->activeSelf(), row.cups[i]) << i;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(offer->RedCross.Get())->anchoredPosition().x, row.crossX);
    EXPECT_EQ(offer->VuzaZidText->text(), Localization::GetTranslation(row.key));
    // The session must go before the next row calls Open, or two sets of managers would exist side
    // by side.
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

// Progress and coffees are the same in both rows, so only the started and finished flags can keep
// the panel away. What is shown instead does not matter here, hence the check for anything but
// layer 7.
TEST_F(GiveUpTest, TheCoffeePanelShowsOnlyWhileAnEventRunsUnfinished) {
  struct Row {
    bool started, finished;
  } rows[] = {{false, false}, {true, true}};
  ABTestManager::VuzaZidConfig.VuzaZid = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.started) + std::to_string(row.finished));
    VuzaZidUtils::VuzaZidStarted = row.started;
    VuzaZidUtils::IsFinished = row.finished;
    Prefs::SetInt(VuzaZidUtils::FARM_DAYS_PROGRESS, 4);  // a point a loss could cost, were it running
    Prefs::SetInt(VuzaZidUtils::FARM_DAYS_COFFEES, 2);
    Open();
    EGP* offer = LoseAndWaitForTheOffer();
    ASSERT_TRUE(offer);
    offer->ExitButton();
    EXPECT_NE(Shown(*offer), 7);
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

// Layers 1 and 2 give the plain count for rockets and green balls, while 3 and 4 are their reward
// versions. With nothing stored, 3 rockets give layer 1 and 12 rockets give layer 3 with a full
// 20/20 slider.
TEST_F(GiveUpTest, ALadderStepWithinReachShowsTheRewardPanelInsteadOfTheCount) {
  struct Row {
    bool rockets;
    int stored, earned;
    int panel;
    const char* slider;
    const char* reward;
  } rows[] = {{false, 15, 10, 4, "60/60", "100 Coins"},
              {false, 0, 7, 2, "", ""},
              {true, 0, 12, 3, "20/20", "100 Coins"},
              {true, 0, 3, 1, "", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.stored) + "+" + std::to_string(row.earned));
    // Exactly one of the two events is on in each row, so the first decline can show no panel of
    // the other.
    ABTestManager::VovoriVizaConfig.VovoriViza = row.rockets;
    ABTestManager::RurorOrozudConfig.RurorOrozud = !row.rockets;
    (row.rockets ? VovoriVizaUtils::Ladder() : RurorOrozudUtils::Ladder()).SetProgress(row.stored);
    Open();
    (row.rockets ? state->RocketsTriggered : state->GreenBallsDestroyed) = row.earned;
    EGP* offer = LoseAndWaitForTheOffer();
    ASSERT_TRUE(offer);
    Press(offer->gameObject(), "PopUp/Card/GiveUpButton");
    EXPECT_EQ(Shown(*offer), row.panel);
    // Slider and reward texts belong to the reward panels, so rows that end on a plain count skip
    // them.
    if (row.panel >= 3) {
      EXPECT_EQ((row.rockets ? offer->VovoriVizaSliderText : offer->RurorOrozudSliderText)->text(), row.slider);
      EXPECT_EQ((row.rockets ? offer->VovoriVizaRewardVisualizer : offer->RurorOrozudRewardVisualizer)->text(),
                row.reward);
    }
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

// The loss would cost one key, so the panel appears when that key completes a tier. From 0 keys
// the first one fills 1/1, and from 15 the sixteenth fills 5/5. From 12 a thirteenth completes
// nothing, and layer 8 must stay hidden.
TEST_F(GiveUpTest, APassKeyThatWouldReachANewTierShowsThatTiersFreeReward) {
  struct Row {
    int keys;
    int panel;
    const char* slider;
    const char* reward;
  } rows[] = {{0, 8, "1/1", "1 Rockets"}, {15, 8, "5/5", "Gift"}, {12, -1, "", ""}};
  ABTestManager::CollectorsPassConfig.CollectorsPass = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys);
    CollectorsPassUtils::SetProgress(row.keys);
    Open();
    EGP* offer = LoseAndWaitForTheOffer();
    ASSERT_TRUE(offer);
    offer->ExitButton();
    if (row.panel < 0) {
      EXPECT_NE(Shown(*offer), 8);
    } else {
      EXPECT_EQ(Shown(*offer), row.panel);
      EXPECT_EQ(offer->CollectorsPassProgressText->text(), row.slider);
      EXPECT_EQ(offer->CollectorsPassRewardVisualizer->text(), row.reward);
    }
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

// The panel needs both a running phase and a streak to lose: a streak of 2 without a phase shows
// nothing of the race, and neither does a first phase with a streak of 0.
TEST_F(GiveUpTest, TheSpaceMissionPanelShowsTheStreakAtStakeOutOfThePhasesTarget) {
  struct Row {
    SpaceMissionPhase phase;
    int streak;
    int shown;  // the layer shown on the first decline (-1: none of the race)
    const char* text;
  } rows[] = {{SpaceMissionPhase::SecondPhase, 2, 5, "2/5"},
              {SpaceMissionPhase::None, 2, -1, ""},
              {SpaceMissionPhase::FirstPhase, 0, -1, ""}};
  ABTestManager::SpaceMissionConfig.SpaceMission = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    SpaceMissionUtils::CurrentPhase = row.phase;
    SpaceMissionUtils::SetPlayerProgress(row.streak);
    Open();
    EGP* offer = LoseAndWaitForTheOffer();
    ASSERT_TRUE(offer);
    Press(offer->gameObject(), "PopUp/Card/GiveUpButton");
    if (row.shown >= 0) {
      EXPECT_EQ(Shown(*offer), row.shown);
      EXPECT_EQ(offer->CloudCounter->text(), row.text);
    } else {
      EXPECT_NE(Shown(*offer), 5);
    }
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
  // The phase is static and would otherwise carry over into the next test.
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::None;
}

TEST_F(GiveUpTest, QuittingFromTheSettingsKeepsTheSpentLifeAndClearsTheStreak) {
  Prefs::SetInt(GameStateManager::kLives, 2);  // 3 before the level took one
  Prefs::SetInt(GameStateManager::kStreakDots, 4);
  Open();
  menu->ShowQuitEGP();
  EGP* quit = Offer();
  ASSERT_TRUE(quit);
  EXPECT_TRUE(menu->isOpenUI);
  EXPECT_TRUE(quit->LoseLife->activeSelf());
  EXPECT_TRUE(quit->QuitGame->activeSelf());
  // Keep playing closes it.
  Press(quit->gameObject(), "PopUp/Card/QuitGame/ResumeButton");
  // The menu is checked one step after the press, which gives the offer time to go away.
  Step();
  EXPECT_FALSE(menu->ActiveEGP);
  EXPECT_FALSE(menu->isOpenUI);
  menu->ShowQuitEGP();
  // The quit pointer belongs to the closed window, so the new one is fetched through Offer.
  Press(Offer()->gameObject(), "PopUp/Card/QuitGame/QuitButton");
  StepSeconds(0.6);
  EXPECT_EQ(engine::Scenes::ActiveName(), "Menu");
  // The life was taken when the level began, so quitting must not take another: 2 stays 2.
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 2);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kStreakDots), 0);
}

// The refill costs 100 coins, so 150 leaves 50. It fills the lives to 5 and the replay takes one,
// which gives 4; a plain retry takes 3 down to 2 in the same way. With 60 coins the refill is
// refused, and neither coins nor lives change.
TEST_F(GiveUpTest, RetryingSpendsALifeAndWithoutOneTheRefillBuysThemAllAndReplays) {
  struct Row {
    const char* what;
    int lives, coins;
    const char* scene;  // empty: still in the level
    int livesAfter, coinsAfter;
    bool refillShown;
  } rows[] = {
      {"a life left", 3, 0, "Game", 2, 0, false},
      {"no life, 150 coins", 0, 150, "Game", 4, 50, true},
      {"no life, 60 coins: nothing spent", 0, 60, "", 0, 60, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // An earlier row may have moved on to another scene, so the name to stay on is read anew for
    // each row.
    const std::string before = engine::Scenes::ActiveName();
    Prefs::SetInt(GameStateManager::kLives, row.lives);
    Open(row.coins);
    // Goes straight to the failure view; the continue offer and the loss panels are not part of
    // this test.
    state->ShowLevelFail();
    EGP* offer = Offer();
    ASSERT_TRUE(offer);
    Press(offer->gameObject(), "LevelFailed/Card/RetryButton");
    if (row.refillShown) {
      EXPECT_TRUE(offer->RefillLivesPopup->activeSelf());
      EXPECT_FALSE(offer->LevelFailed->activeSelf());
      Press(offer->gameObject(), "RefillLivesPopup/Card/RefillLivesButton");
    }
    // Lives and coins are read before any time is stepped: the payment happens on the press, ahead
    // of the scene change.
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), row.livesAfter);
    EXPECT_EQ(economy->GetCoins(), row.coinsAfter);
    StepSeconds(0.6);
    // Looking at the first character tells an empty name, which means no scene change, from a real
    // one.
    EXPECT_EQ(engine::Scenes::ActiveName(), *row.scene ? std::string(row.scene) : before);
  }
}

}  // namespace
