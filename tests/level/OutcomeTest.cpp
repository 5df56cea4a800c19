/*
 * Checks what a level's outcome leaves behind: records, preferences, lives, streaks, reports,
 * scene changes and the progress handed to quests and live events. Open builds the goal, state and
 * menu managers for one level; a test then sets a state or calls the win or loss directly, steps
 * simulated time past the delays and reads the results. Preferences persist from one row of a
 * table to the next, so rows write their starting values first and destroy the session's objects
 * afterwards. HandOffTest adds a list of weekly quests to the same setup.
 */
#include <gtest/gtest.h>

#include "board/GameBoardManager.h"
#include "data/EconomyManager.h"
#include "data/TrackingManager.h"
#include "data/PlayerData.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/competitive/LeaguesManager.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/AddCointEffect.h"
#include "board/ConstantsGame.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/HandOnGame.h"
#include "level/LevelHud.h"
#include "level/RestingBonus.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/LivesButton.h"
#include "SessionFixture.h"

using engine::Prefs;

namespace {

// A level's session managers without a board: the win and the loss are called directly.
class OutcomeTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
  }
  // The session of saga level lastCleared + 1, with its moves left.
  GameStateManager* Open(int lastCleared, int movesLeft = 0) {
    // The stored level is the last one cleared, so Open(3) plays level 4.
    Game().Level = lastCleared;
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
    goal->levelNumber = lastCleared + 1;
    goal->levelInfo = Definition(movesLeft);  // copied into the counters when the goal starts
    state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    menu = engine::GameObject::Create("GameMenuManager")->AddComponent<GameMenuManager>();
    // One step lets the components start. What they read at the start must be set before it; what
    // a test wants to override, such as the difficulty flags, must be set after it.
    Step();
    return state;
  }

  engine::FakePublisherSdk* sdk = nullptr;
  LevelGoal* goal = nullptr;
  GameStateManager* state = nullptr;
  GameMenuManager* menu = nullptr;
};

TEST_F(OutcomeTest, OpeningALevelCountsTriesFromLevelEightAndTheLaunches) {
  // Level 7 keeps no count. The two rows for level 8 share a key, so the second opening has to
  // find the first try and make it 2.
  struct Row {
    int lastCleared;
    const char* key;
    int tries;
  } rows[] = {{6, "LevelTries7", 0}, {7, "LevelTries8", 1}, {7, "LevelTries8", 2}, {40, "LevelTries41", 1}};
  int launches = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    Open(row.lastCleared);
    EXPECT_EQ(state->Level, row.lastCleared + 1);
    EXPECT_EQ(state->CurGameState, GameState::InGame);
    EXPECT_EQ(Prefs::GetInt(row.key, 0), row.tries);
    // Launches rise with each opening, whatever the level, and the value in memory must agree with
    // the stored one.
    EXPECT_EQ(state->LaunchCount, ++launches);
    EXPECT_EQ(Prefs::GetInt(ConstantsGame::PPLaunchCount), launches);
    engine::Objects::DestroyImmediate(state->gameObject());
    engine::Objects::DestroyImmediate(goal->gameObject());
    engine::Objects::DestroyImmediate(menu->gameObject());
  }
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kIsLastGameWon, -1), 0) << "created with 0 on first read";
}

TEST_F(OutcomeTest, TheLevelStartReportCarriesTwiceTheDaysAwayOrTwo) {
  engine::GameObject::Create("TrackingManager")->AddComponent<TrackingManager>();
  for (int away : {0, 4}) {
    SCOPED_TRACE(away);
    // Reports from the previous round would otherwise break the check for exactly one start
    // report.
    sdk->ClearCalls();
    clock->AwayDays = away;
    Open(2);
    // The report is delayed, so it is absent right after Open and arrives with the next step.
    EXPECT_TRUE(sdk->CallsTo("TrackGameStarted").empty()) << "0.01 s after the start";
    Step();
    auto started = sdk->CallsTo("TrackGameStarted");
    ASSERT_EQ(started.size(), 1u);
    // Four days away give 8. No day away gives 2 and not 0.
    EXPECT_EQ(started[0].args["additionalMovesGranted"], away > 0 ? 2 * away : 2);
    engine::Objects::DestroyImmediate(state->gameObject());
  }
}

TEST_F(OutcomeTest, ASecondWinOrALossAfterTheWinOnlyChangesTheState) {
  Open(3, 5);
  // Counted after Open, so timers started by the session itself are not mistaken for the win's.
  int pending = engine::Scheduler::PendingCount();
  state->SetGameState(GameState::LevelComplete);
  state->SetGameState(GameState::InGame);
  // Going back to InGame makes this a real change of state and not an ignored repeat, yet it must
  // not schedule a second win.
  state->SetGameState(GameState::LevelComplete);
  EXPECT_TRUE(engine::Scheduler::IsPending(state, "ShowLevelWon"));
  EXPECT_EQ(engine::Scheduler::PendingCount(), pending + 1) << "one win pending";
  state->SetGameState(GameState::LevelFailed);
  EXPECT_EQ(state->CurGameState, GameState::LevelFailed);
  EXPECT_FALSE(menu->ActiveEGP) << "the continue offer opens only before the win";
  EXPECT_FALSE(state->HasLost);
  // The win scheduled first still runs after the later loss: level 4 is recorded although the
  // state says LevelFailed.
  StepSeconds(1.05);
  EXPECT_TRUE(state->isLevelWon);
  EXPECT_EQ(Game().Level, 4);
}

TEST_F(OutcomeTest, ALossOpensTheOfferOnceAndReportsANearWinOncePerLevel) {
  engine::GameObject::Create("TrackingManager")->AddComponent<TrackingManager>();
  Open(3, 0);
  // Cleared first, so that the four r_Balls set below are the only open goal when the moves run
  // out.
  goal->levelData = {};
  goal->levelData.moves = 0;
  goal->levelData[GoalId::r_Balls] = 4;
  state->SetGameState(GameState::LevelFailed);
  ASSERT_TRUE(menu->ActiveEGP);
  EXPECT_EQ(menu->ActiveEGP->name(), GameMenuManager::kEndOfGame);
  EXPECT_TRUE(state->HasLost);
  // Kept to compare identity: the repeated loss must leave this very object in place and not open
  // another offer.
  engine::GameObject* offer = menu->ActiveEGP.Get();
  state->SetGameState(GameState::LevelFailed);
  EXPECT_EQ(menu->ActiveEGP.Get(), offer);
  // A continue returns to play without the state's way in; the next loss reopens the offer.
  state->stopUI = false;
  state->CurGameState = GameState::InGame;
  state->SetGameState(GameState::LevelFailed);
  Step();
  EXPECT_NE(menu->ActiveEGP.Get(), nullptr);
  int nearWins = 0;
  for (const auto& call : sdk->CallsTo("TrackCustomEvent")) nearWins += call.args.dump().find("near_win") != std::string::npos;
  EXPECT_LE(nearWins, 1);
}

TEST_F(OutcomeTest, AWinWritesTheRecordsAndPreferencesTheLifeBackCapped) {
  // Each pair is the value stored before the win and the one expected after it. A life comes back
  // up to 5, or up to 8 while the pass runs, and the win streak stops at 5, so 4 becomes 5 and 5
  // stays. Streak dots rise only from level 109 and stop at 5 as well.
  struct Row {
    const char* what;
    int lastCleared;
    int lives;
    bool pass;
    int livesAfter;
    int streak, streakAfter;
    int dots, dotsAfter;
    int chestAfter;
  } rows[] = {
      {"max 5, 4 lives", 6, 4, false, 5, 0, 1, 0, 0, 0},
      {"max 5, full", 6, 5, false, 5, 4, 5, 0, 0, 0},
      {"pass running: max 8", 6, 7, true, 8, 5, 5, 0, 0, 0},
      {"level 10 opens a chest", 9, 0, false, 1, 1, 2, 0, 0, 1},
      {"level 15 does not", 14, 0, false, 1, 1, 2, 0, 0, 0},
      {"level 108: streak dots stay", 107, 0, false, 1, 0, 1, 2, 2, 0},
      {"level 109: streak dots rise", 108, 0, false, 1, 0, 1, 2, 3, 0},
      {"streak dots stop at 5", 120, 0, false, 1, 0, 1, 5, 5, 0},
  };
  // A fixed date keeps the pass row independent of the day the test runs; the pass must be within
  // its window for the higher cap on lives.
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 20, 15, 0, 0, 0, engine::DateTimeKind::Local));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ABTestManager::CollectorsPassConfig.CollectorsPass = row.pass;
    Prefs::SetInt(GameStateManager::kLives, row.lives);
    Prefs::SetInt(LevelGoal::kWinStreak, row.streak);
    Prefs::SetInt(GameStateManager::kStreakDots, row.dots);
    Prefs::SetInt(GameStateManager::kChestNumber, 0);
    // This and the 3 below are arbitrary non-zero values, so a reset to 0 can be told from a value
    // that was never touched.
    Prefs::SetInt(LevelGoal::kSavedDotLevel, 44);
    Prefs::SetInt(GameStateManager::kEGPPlus1, 3);
    Open(row.lastCleared);
    state->SetGameState(GameState::LevelComplete);
    // The two waits bracket the 1 s delay: nothing at 0.95 s, won at 1.02 s.
    StepSeconds(0.95);
    EXPECT_FALSE(state->isLevelWon) << "1 s after the board's win";
    StepSeconds(0.07);
    ASSERT_TRUE(state->isLevelWon);
    EXPECT_EQ(Game().Level, row.lastCleared + 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), row.livesAfter);
    EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak), row.streakAfter);
    // The default of -1 makes a missing key fail, so the win must really have written the 0.
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLoseStreak, -1), 0);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kStreakDots), row.dotsAfter);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kChestNumber), row.chestAfter);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1, -1), 0);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kGive1Gift), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kGivePaint), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kIsLastGameWon), 1);
    // The win clears the stored draw; past level 99 the choice for the next level may store one.
    if (row.lastCleared + 1 < 100) {
      EXPECT_EQ(Prefs::GetInt(LevelGoal::kSavedDotLevel), 0);
    }
    StepSeconds(2.5);
    EXPECT_TRUE(menu->Leaderboard) << "the level-won screen 2.5 s after the win";
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
    // Drops this row's pass switch before the next row sets its own.
    ABTestManager::ResetConfigs();
  }
}

TEST_F(OutcomeTest, AMainTrackWinAdvancesTheTrackButNeverPastItsEndNorForTheTutorial) {
  // 1135 is the last level of the track, so a win there leaves the counter alone. A win in the
  // tutorial counts as a tutorial instead: the track stays at 4, while the ordinary level still
  // moves on to 121 as in the other rows.
  struct Row {
    int dots;
    bool tutorial;
    int dotsAfter;
  } rows[] = {{4, false, 5}, {1135, false, 1135}, {4, true, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dots);
    Game().DotsLevels = row.dots;
    Prefs::SetInt(LevelGoal::kFlyingBTutorials, 0);
    Open(120);
    ABTestManager::DotsConfig.DotsLevels = true;
    goal->showFlyingBoom = row.tutorial;
    // Called directly, which skips the 1 s delay between the board's win and its handling.
    state->ShowLevelWon();
    EXPECT_EQ(Game().DotsLevels, row.dotsAfter);
    EXPECT_EQ(Prefs::GetInt(LevelGoal::kFlyingBTutorials), row.tutorial ? 1 : 0);
    EXPECT_EQ(Game().Level, 121);
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

TEST_F(OutcomeTest, TheMovesLeftFlyAsStarsAtTheirTimes) {
  Open(3, 12);
  // The HUD has to be built first, because it provides the moves text that the next statement
  // writes.
  LevelHud::Build(goal, menu, nullptr);
  goal->moves_Text->SetText("12");
  state->ShowLevelWon();
  // The first star leaves at 0.2 s and the others follow every 0.1 s, each taking one move: at
  // 0.35 s two have left and 10 moves remain. The twelfth leaves at 0.2 + 11 * 0.1 = 1.3 s. The
  // samples fall midway between departures, so rounding of the steps cannot tip them.
  struct Sample {
    double at;
    int moves;
  } samples[] = {{0.15, 12}, {0.25, 11}, {0.35, 10}, {1.25, 1}, {1.35, 0}};  // the last leaves at 1.3 s
  double now = 0;
  for (const Sample& s : samples) {
    // The sample times count from the win, so only the difference to the previous sample is
    // stepped.
    StepSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(goal->levelData.moves, s.moves) << "at " << s.at << " s";
  }
  EXPECT_EQ(goal->moves_Text->text(), "0");
  EXPECT_LT(goal->starsNumber, 12) << "the last stars are still flying";
  // The moves reach 0 when the last star leaves, but starsNumber counts landings and needs one
  // more flight time to reach 12.
  StepSeconds(AddCointEffect::kFlightTime + 0.05);
  EXPECT_EQ(goal->starsNumber, 12);
  EXPECT_EQ(AddCointEffect::Instance()->flying, 0);
}

TEST_F(OutcomeTest, AWinWithNoMovesLeftFliesNoStar) {
  Open(3, 0);
  state->ShowLevelWon();
  StepSeconds(2);
  EXPECT_EQ(goal->starsNumber, 0);
  EXPECT_EQ(goal->levelData.moves, 0);
}

TEST_F(OutcomeTest, ALossLowersTheStreaksAndLeavesTheFailureView) {
  // A loss takes one win off the streak and stops at 0, whereas the streak dots drop from 4
  // straight to 0.
  struct Row {
    int streak, streakAfter;
  } rows[] = {{0, 0}, {3, 2}, {5, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.streak);
    Prefs::SetInt(LevelGoal::kWinStreak, row.streak);
    Prefs::SetInt(GameStateManager::kStreakDots, 4);
    Prefs::SetInt(GameStateManager::kEGPPlus1, 1);
    Open(5);
    state->ShowLevelFail();
    EXPECT_EQ(Prefs::GetInt(LevelGoal::kWinStreak), row.streakAfter);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kStreakDots, -1), 0);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLoseStreak, -1), 0);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1), 2);
    EXPECT_EQ(Prefs::GetInt(GameMenuManager::kLoseScene), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kIsLastGameWon), 0);
    ASSERT_TRUE(menu->ActiveEGP);
    // Checked through the hierarchy below, because a button that is active itself still stays
    // hidden under an inactive parent.
    ASSERT_NE(menu->ActiveEGP->transform().Find("LevelFailed/Card/RetryButton"), nullptr);
    EXPECT_TRUE(menu->ActiveEGP->transform().Find("LevelFailed/Card/RetryButton")->gameObject()->activeInHierarchy());
    // A loss leaves the last cleared level where it was.
    EXPECT_EQ(Game().Level, 5);
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

TEST_F(OutcomeTest, TryingAgainSpendsALifeAndWithoutOneLeadsToTheMenu) {
  engine::Scenes::Register("Game", [] { engine::GameObject::Create("LevelMarker"); });
  engine::Scenes::Register("Menu", [] { engine::GameObject::Create("MenuMarker"); });
  ABTestManager::GlobalConfig.MiniGame = false;
  auto* economy = engine::GameObject::Create("EconomyManager")->AddComponent<EconomyManager>();
  // The last life can still be spent, going from 1 to 0; only a start from 0 leads to the menu.
  // With unlimited lives a stored 0 does not stop the retry, and 5 are stored afterwards. That row
  // comes last because the unlimited period would carry over into rows after it.
  struct Row {
    int lives;
    bool unlimited;
    const char* scene;
    int livesAfter;
  } rows[] = {{3, false, "Game", 2}, {1, false, "Game", 0}, {0, false, "Menu", 0}, {0, true, "Game", 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lives);
    if (row.unlimited) economy->SetInfinitLives(30);
    Prefs::SetInt(GameStateManager::kLives, row.lives);
    Open(5);
    menu->fader = GameScenes::MakeFader(false);
    menu->TryAgain();
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), row.livesAfter);
    // The life is taken at once, while the scene changes only after the fade, hence the wait
    // between the two checks.
    StepSeconds(0.5);
    EXPECT_EQ(engine::Scenes::ActiveName(), row.scene);
  }
}

// The stored due time of a life is where the menu's catch-up counts from: a retry from full
// starts a new period, one below full keeps the period that runs.
TEST_F(OutcomeTest, ARetryFromFullLivesStartsTheRefillPeriod) {
  engine::Scenes::Register("Game", [] { engine::GameObject::Create("LevelMarker"); });
  ABTestManager::GlobalConfig.MiniGame = false;
  // With 5 lives the stored due time, three days old, is replaced by one 30 minutes ahead. Had it
  // been kept, the catch-up would count from three days ago. With 3 lives the 10 minutes still to
  // run are left alone.
  struct Row {
    int lives;
    double dueInMinutes;  // the stored due time, from now
    double dueAfter;
  } rows[] = {{5, -3 * 24 * 60, 30}, {3, 10, 10}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lives);
    const engine::DateTime now = engine::DeviceClock::Now();
    Prefs::SetInt(GameStateManager::kLives, row.lives);
    Prefs::SetString(LivesButton::kSysString, engine::PrefDate::ToText(now + engine::TimeSpan::FromMinutes(row.dueInMinutes)));
    Open(5);
    menu->fader = GameScenes::MakeFader(false);
    menu->TryAgain();
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), row.lives - 1);
    std::optional<engine::DateTime> due = engine::PrefDate::FromText(Prefs::GetString(LivesButton::kSysString));
    ASSERT_TRUE(due);
    // The tolerance is 0.1 minutes, or 6 s, for time passing between reading the clock and the
    // retry.
    EXPECT_NEAR((*due - now).TotalMinutes(), row.dueAfter, 0.1);
    StepSeconds(0.5);
  }
}

TEST_F(OutcomeTest, ARestingBonusGivesTwoMovesADayAwayFromTwoToTen) {
  // The bonus is twice the days away, held between 2 and 10: 4 days give 8, while 9 days would
  // give 18 and are cut to 10.
  struct Row {
    int away, bonus;
  } rows[] = {{0, 2}, {1, 2}, {4, 8}, {5, 10}, {9, 10}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.away);
    Prefs::SetInt(TimeManager::kAwayExtraMoves, 1);
    clock->AwayDays = row.away;
    Open(5, 10);
    auto* bonus = engine::GameObject::Create("RestingBonus")->AddComponent<RestingBonus>();
    // The Ref turns false once the component is destroyed. The plain pointer would dangle by then,
    // so the last check has to use the Ref.
    engine::Ref<RestingBonus> alive = bonus;
    // The steps reach 2.2 s and then 2.4 s, on either side of the 2.3 s at which the bonus shows
    // and clears its pending mark.
    StepSeconds(2.2);
    EXPECT_EQ(Prefs::GetInt(TimeManager::kAwayExtraMoves), 1) << "shown 2.3 s after the start";
    StepSeconds(0.2);
    EXPECT_EQ(Prefs::GetInt(TimeManager::kAwayExtraMoves), 0);
    EXPECT_EQ(bonus->ExtraMoves, row.bonus);
    bonus->RemoveAndAdd();
    StepSeconds(0.75);
    EXPECT_EQ(goal->levelData.moves, 10) << "the first move lands 0.8 s after the tap";
    // Moves land 0.1 s apart from 0.8 s on. For a bonus of 10 the last one lands at 1.7 s, and the
    // check comes at 1.85 s.
    StepSeconds(0.1 * row.bonus + 0.1);
    EXPECT_EQ(goal->levelData.moves, 10 + row.bonus);
    EXPECT_EQ(clock->AwayDays, 0);
    StepSeconds(0.3);
    EXPECT_FALSE(alive) << "the bonus is gone once its moves have landed";
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject()}) engine::Objects::DestroyImmediate(go);
  }
}

TEST_F(OutcomeTest, ARestingBonusWaitsThroughADrawingLevelAndIsNotMadeWithoutOne) {
  Prefs::SetInt(BlackoutFader::kDrawLevels, 1);
  Prefs::SetInt(TimeManager::kAwayExtraMoves, 1);
  Open(5, 10);
  engine::Ref<RestingBonus> bonus = engine::GameObject::Create("RestingBonus")->AddComponent<RestingBonus>();
  StepSeconds(2.5);
  // The component removes itself but leaves the mark at 1, so the bonus is still owed to a later
  // level.
  EXPECT_FALSE(bonus);
  EXPECT_EQ(Prefs::GetInt(TimeManager::kAwayExtraMoves), 1);
  EXPECT_EQ(goal->levelData.moves, 10);
  Prefs::SetInt(TimeManager::kAwayExtraMoves, 0);
  bonus = engine::GameObject::Create("RestingBonus2")->AddComponent<RestingBonus>();
  Step();
  EXPECT_FALSE(bonus) << "nothing pending: removed at once";
}

TEST_F(OutcomeTest, TheBackKeyPausesThePlayAndTheQuitViewLeadsToTheMenu) {
  engine::Scenes::Register("Menu", [] { engine::GameObject::Create("MenuMarker"); });
  Prefs::SetString("CurrentQuests", "6");
  Prefs::SetInt("QUEST_PROGRESS_6", 4);
  Open(5);
  menu->fader = GameScenes::MakeFader(false);
  // Press and release are each followed by a step, so they arrive in separate frames and the press
  // is seen as one.
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  Step();
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  Step();
  ASSERT_TRUE(menu->ActiveSettings);
  EXPECT_TRUE(menu->isOpenUI) << "the board reads no touches under the overlay";
  menu->HidSettings();
  Step();
  EXPECT_FALSE(menu->ActiveSettings);
  EXPECT_FALSE(menu->isOpenUI);

  // Opened again to show that the quit view takes the place of the settings and does not lie on
  // top of them.
  menu->ShowSettings();
  menu->ShowQuitEGP();
  EXPECT_FALSE(menu->ActiveSettings);
  ASSERT_TRUE(menu->ActiveEGP);
  engine::Transform* quit = menu->ActiveEGP->transform().Find("PopUp/Card/QuitGame/QuitButton");
  ASSERT_NE(quit, nullptr);
  quit->gameObject()->GetComponent<engine::Button>()->Click();
  // The quest had reached 4, below the 10 from which progress is kept, so quitting sets it back to
  // 0.
  EXPECT_EQ(Prefs::GetInt("QUEST_PROGRESS_6", -1), 0) << "quitting hands over like a loss";
  StepSeconds(0.5);
  EXPECT_EQ(engine::Scenes::ActiveName(), "Menu");
}

TEST_F(OutcomeTest, TheTouchIndicatorFollowsTheFingerOnlyWhenSwitchedOn) {
  for (int option : {0, 1}) {
    SCOPED_TRACE(option);
    Prefs::SetInt(HandOnGame::kOption, option);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* dotGo = engine::GameObject::Create("Dot", canvas);
    auto* dot = dotGo->AddComponent<engine::Image>();
    auto* indicator = dotGo->AddComponent<HandOnGame>();
    // The hand is assigned before the first step, so it is there when the indicator starts.
    indicator->hand = engine::GameObject::Create("Hand", dotGo);
    Step();
    engine::Input::TouchDown({100, 200});
    StepSeconds(0.1);
    // With the option off, the same touch must leave both the hand and the dot hidden.
    EXPECT_EQ(indicator->hand->activeSelf(), option == 1);
    EXPECT_NEAR(dot->alpha(), option == 1 ? HandOnGame::kDotAlpha : 0.f, 1e-3);
    engine::Input::TouchUp({100, 200});
    StepSeconds(0.1);
    EXPECT_FALSE(indicator->hand->activeSelf());
    EXPECT_NEAR(dot->alpha(), 0.f, 1e-3);
    engine::Objects::DestroyImmediate(canvas);
  }
}

// What a finished level hands to quests, leagues and live events.
class HandOffTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    // The ids of this week's quests, joined by dashes. Progress is counted only for ids in this
    // list, so a test about another quest has to add it here.
    Prefs::SetString("CurrentQuests", "0-3-4-6-10");
  }
  static int Quest(int id) { return Prefs::GetInt("QUEST_PROGRESS_" + std::to_string(id)); }
};

TEST_F(HandOffTest, TheDifficultyMultiplierScalesTheEventsOfAWin) {
  // The multiplier is 5 for super hard and 3 for hard, but only with pre-game boosters switched on
  // and from level 105; otherwise it is 1. The last two rows play levels 104 and 105 to fix that
  // boundary.
  struct Row {
    const char* what;
    bool preBoosters;
    int lastCleared;
    bool hard, superHard;
    int p;
  } rows[] = {
      {"plain", false, 119, false, true, 1},
      {"super hard with pre-game boosters", true, 119, false, true, 5},
      {"hard with pre-game boosters", true, 119, true, false, 3},
      {"normal with pre-game boosters", true, 119, false, false, 1},
      {"below the label level", true, 103, false, true, 1},
      {"at the label level", true, 104, true, false, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ABTestManager::GlobalConfig2.PreBoostersv2 = row.preBoosters;
    Open(row.lastCleared);
    // Written after Open, so the row's difficulty holds whatever the opening worked out for this
    // level.
    state->IsHardLevel = row.hard;
    state->IsSuperHardLevel = row.superHard;
    state->RocketsTriggered = 4;
    state->GreenBallsDestroyed = 7;
    state->SquareFeversTriggered = 0;
    EXPECT_EQ(state->DifficultyMultiplier(), row.p);
    state->GrantCollectibles();
    // With super hard and boosters this is 4 * 5 = 20. The key holds the latest win only; a
    // running total would differ from the second row on.
    EXPECT_EQ(Prefs::GetInt("ROCKET_RUSH_ACCUMULATED_PROGRESS"), 4 * row.p);
    EXPECT_EQ(Prefs::GetInt("GREEN_GALORE_ACCUMULATED_PROGRESS"), 7 * row.p);
    EXPECT_EQ(Prefs::GetInt("BLITZ_BATTLE_ACCUMULATED_PROGRESS", -1), 0) << "overwritten, even with 0";
    EXPECT_EQ(Prefs::GetInt("TROPHY_TOURNAMENT_ACCUMULATED_PROGRESS"), row.p);
    EXPECT_EQ(Prefs::GetInt("SpaceMissionLevelWon"), 1);
    engine::Objects::DestroyImmediate(state->gameObject());
    ABTestManager::ResetConfigs();
  }
  // One for each of the six wins: this counter adds up over the rows and ignores the multiplier.
  EXPECT_EQ(Prefs::GetInt("FARM_DAYS_PROGRESS"), 6);
  EXPECT_EQ(Prefs::GetInt("FARM_DAYS_INDICATOR_ANIMATION_PLAYED"), 1);
}

TEST_F(HandOffTest, WeeklyQuestsCountWinsAndHardWinsOnlyAfterAWin) {
  Open(10);
  // Ten moves is the most that still counts for quest 4, and the second win with 11 must leave it
  // at 1.
  goal->movesUsed = 10;
  state->IsHardLevel = true;
  state->GrantCollectibles();  // the previous level was not won
  EXPECT_EQ(Quest(0), 1);
  EXPECT_EQ(Quest(4), 1) << "won with at most 10 moves";
  EXPECT_EQ(Quest(6), 1);
  EXPECT_EQ(Quest(3), 0);
  goal->movesUsed = 11;
  // The hard flag stays set from before, so the second win counts for quest 3 as well as quest 10.
  // Quest 3 did not move the first time, because no win came before that one.
  state->IsSuperHardLevel = true;
  state->GrantCollectibles();  // the next hard win
  EXPECT_EQ(Quest(0), 2);
  EXPECT_EQ(Quest(4), 1);
  EXPECT_EQ(Quest(3), 1);
  EXPECT_EQ(Quest(10), 1);
  Prefs::SetString("CurrentQuests", "");
  state->GrantCollectibles();
  EXPECT_EQ(Quest(0), 2) << "only the quests of this week count";
}

TEST_F(HandOffTest, ALossResetsTheWinsInARowUnlessTheQuestIsAlmostDone) {
  struct Row {
    // Progress of 10 or more survives a loss, while 9 is lost. The space mission's progress is
    // cleared in each row.
    int progress, after;
  } rows[] = {{9, 0}, {10, 10}, {12, 12}};
  for (const Row& row : rows) {
    Prefs::SetInt("QUEST_PROGRESS_6", row.progress);
    Prefs::SetInt("SPACE_MISSION_CONTESTANT_PROGRESS_0", 2);
    Open(10);
    state->ResetCollectibles();
    EXPECT_EQ(Quest(6), row.after) << row.progress;
    EXPECT_EQ(Prefs::GetInt("SPACE_MISSION_CONTESTANT_PROGRESS_0", -1), 0);
    EXPECT_FALSE(state->IsLastGameWon);
    engine::Objects::DestroyImmediate(state->gameObject());
  }
}

TEST_F(HandOffTest, LeaguesNearMissAndThePassFollowTheirSwitches) {
  auto* leagues = engine::GameObject::Create("Leagues")->AddComponent<LeaguesManager>();
  (void)leagues;
  engine::GameObject::Create("TrackingManager")->AddComponent<TrackingManager>();
  ABTestManager::CollectorsPassConfig.CollectorsPass = true;
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 31, 18, 0, 0, 0, engine::DateTimeKind::Local));
  // The 20 moves matter only for the near-miss part at the end; the league points depend on the
  // difficulty flags.
  Open(10, 20);
  state->IsSuperHardLevel = true;
  int before = DataManager::Get<Game::Scripts::Data::PlayerData>()->ExperiencePoints;
  state->GrantCollectibles();
  // The super hard win is worth 30 points and the hard win below 20 more, so the total goes from
  // 30 to 50 above the start.
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::PlayerData>()->ExperiencePoints, before + 30);
  EXPECT_FALSE(Prefs::HasKey(CollectorsPassUtils::COLLECTORS_PASS_ACCUMULATED_PROGRESS)) << "the pass window closed at noon";
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 20, 18, 0, 0, 0, engine::DateTimeKind::Local));
  state->IsSuperHardLevel = false;
  state->IsHardLevel = true;
  state->GrantCollectibles();
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::PlayerData>()->ExperiencePoints, before + 50);
  EXPECT_EQ(Prefs::GetInt(CollectorsPassUtils::COLLECTORS_PASS_ACCUMULATED_PROGRESS, -1), 1);

  // Moves left 20 - 18 = 2: a near miss, unless the level needed a continue.
  auto nearMisses = [this] {
    // The count runs over the whole record of calls, which includes the earlier wins, so the
    // checks compare against the number taken just before.
    int n = 0;
    for (const auto& call : sdk->calls()) n += call.args.dump().find("near_miss") != std::string::npos;
    return n;
  };
  goal->movesUsed = 18;
  int misses = nearMisses();
  state->GrantCollectibles();
  EXPECT_EQ(nearMisses(), misses + 1);
  // Marks the level as having needed a continue, which alone must keep the same two moves left
  // from being reported again.
  state->HasLost = true;
  state->GrantCollectibles();
  EXPECT_EQ(nearMisses(), misses + 1);
}

}  // namespace
