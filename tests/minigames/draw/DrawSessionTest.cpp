/*
 * Plays whole drawing-level sessions, from opening through a win, skip, loss or continue, and
 * checks what is saved, shown and reported. The base fixture supplies a level that one connection
 * wins, so each test can reach its ending with a single drag. Prefs, the economy, the fake ad SDK
 * and the menu are shared state that tests arrange, usually before opening the level, and read
 * back afterwards. Time moves only when a test steps the app, which lets delays be checked on both
 * sides of their moment.
 */
#include "DrawFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/AddCointEffect.h"
#include "level/GameStateManager.h"
#include "level/EGP.h"
#include "minigames/draw/DrawLevelsGoal.h"
#include "minigames/draw/DrawSkipButton.h"
#include "minigames/terrain/RuntimeCircleClipper.h"

using engine::Prefs;

namespace {

// One level of one colour: a single connection wins.
class DrawSessionTest : public DrawFixture {
 protected:
  // The base set-up has to run first, since the level and clock are then laid over it. The level
  // has 4 moves, and the fixed local time makes dates computed from the device clock repeatable.
  void SetUp() override {
    DrawFixture::SetUp();
    UseFixture(Level(4, {1}, {{1, -3, 0}, {1, 3, 0}}));
    engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 20, 15, 0, 0, 0, engine::DateTimeKind::Local));
  }
  void Connect() { Drag(At(Balls(1)[0]), At(Balls(1)[1])); }
  int FlyingStars() const { return AddCointEffect::Instance()->flying; }
  engine::GameObject* LevelWonScreen() const { return engine::Objects::Find(GameMenuManager::kLevelWon); }
  // The end-of-game pop-up's buttons.
  EGP* Offer() const {
    // ActiveEGP is empty while no pop-up is open, so callers get null then and must assert before
    // they press a button.
    engine::GameObject* active = GameMenuManager::Instance()->ActiveEGP.Get();
    return active ? active->GetComponent<EGP>() : nullptr;
  }
};

// Last cleared level 4 means level 5 is played. The connection takes one of the 4 moves, and the 3
// left over are turned into stars one by one.
TEST_F(DrawSessionTest, AWinWithThreeMovesFliesStarsAndOpensTheScreenAtTwoAndAHalfSeconds) {
  Open(4);
  Connect();
  ASSERT_EQ(goal->levelData->Moves, 3);
  ASSERT_EQ(state->CurGameState, GameState::LevelComplete);
  // The win starts 1 s after the connection.
  ASSERT_TRUE(app().StepUntil([this] { return state->LevelWon; }, 1.1));
  // The connection's own star (0.25 s after it) has landed by now; the move stars follow.
  const int starsAtWin = goal->stars;
  // A frame is 1/60 s: each moment is checked a little before and after.
  const double won = engine::Time::timeAsDouble();
  // Targets are measured from the frame where LevelWon was first seen, not from the connection, so
  // the one-second wait before the win does not shift them. The 5 bounds the wait if the moment is
  // never reached.
  auto stepTo = [&](double t) { app().StepUntil([&] { return engine::Time::timeAsDouble() >= won + t; }, 5); };
  // The moves drop at about 0.2, 0.3 and 0.4 s. Each mark lies 0.02 s to one side, just more than
  // a frame of about 0.017 s, so the pairs read 3 then 2, 2 then 1, and 1 then 0.
  const double marks[] = {0.18, 0.22, 0.28, 0.32, 0.38, 0.42};
  const int movesAt[] = {3, 2, 2, 1, 1, 0};
  for (size_t i = 0; i < std::size(marks); ++i) {
    stepTo(marks[i]);
    EXPECT_EQ(goal->levelData->Moves, movesAt[i]) << "at " << marks[i] << " s";
  }
  EXPECT_EQ(goal->movesText->text(), "0");
  stepTo(2.47);
  EXPECT_FALSE(LevelWonScreen());
  stepTo(2.53);
  ASSERT_TRUE(LevelWonScreen()) << "2.5 s after the win started";
  engine::Transform* title = LevelWonScreen()->transform().Find("Card/Title");
  ASSERT_TRUE(title);
  {
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text(), "Level 5") << "the level played, not the next";
  }
  // Counting from the stars held at the win leaves out the connection's own star, so only the
  // three leftover moves are measured.
  EXPECT_EQ(goal->stars, starsAtWin + 3);
  EXPECT_EQ(FlyingStars(), 0);
}

// One win scenario: the state before it, and the lives and chest number that must be stored after
// it. The what text becomes the test's name, so it may hold only letters, digits and underscores
// and must be unique.
struct WinRow {
  const char* what;
  int lastCleared;
  bool pass;
  int lives, livesAfter;
  int chestAfter;
};

class DrawWinEntriesTest : public DrawSessionTest, public ::testing::WithParamInterface<WinRow> {};

TEST_P(DrawWinEntriesTest, AfterAWinEveryEntryHoldsAndARestartDoesNotApplyItAgain) {
  const WinRow row = GetParam();
  // The pass setting and the lives are put in place before the level opens, so the whole session
  // runs under the row's conditions.
  ABTestManager::CollectorsPassConfig.CollectorsPass = row.pass;
  Prefs::SetInt(GameStateManager::kLives, row.lives);
  Open(row.lastCleared, 3);
  Connect();
  StepSeconds(1.1);
  ASSERT_TRUE(state->LevelWon);
  // Kept as a lambda because the same list must hold twice, right after the win and again after
  // the restart.
  auto expectWon = [&] {
    EXPECT_EQ(Game().Level, row.lastCleared + 1);
    // The counter was opened at 3, so one win stores 4 whatever the main level is.
    EXPECT_EQ(Prefs::GetInt(DrawGoal::kDrawLevelNumber), 4);
    // Tries are counted only for levels above 7: the row that plays level 10 expects 1, and the
    // rows that play level 5 expect 0.
    EXPECT_EQ(Prefs::GetInt("LevelTries" + std::to_string(row.lastCleared + 1)), row.lastCleared + 1 > 7 ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kGive1Gift), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kGivePaint), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kChestNumber), row.chestAfter);
    // A win gives a life back up to a limit that depends on the pass: 2 becomes 3 and 5 stays 5
    // without it, while 7 becomes 8 with it.
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), row.livesAfter);
    EXPECT_TRUE(SpaceMissionUtils::GetSpaceMissionLevelWon());
    EXPECT_EQ(Prefs::GetInt(TrophyTournamentUtils::kAccumulatedProgress), 1);
    // The default of -1 tells a key that was never written from a stored zero, so without the pass
    // the test proves nothing was saved.
    EXPECT_EQ(Prefs::GetInt(CollectorsPassUtils::COLLECTORS_PASS_ACCUMULATED_PROGRESS, -1), row.pass ? 1 : -1);
  };
  expectWon();
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  // The game ends and starts again: nothing of the win is applied a second time.
  Prefs::Save();
  Restart();
  StartServices();
  // Three seconds leave room for start-up work that might apply a saved reward late.
  StepSeconds(3);
  expectWon();
}

INSTANTIATE_TEST_SUITE_P(Wins, DrawWinEntriesTest,
                         ::testing::Values(WinRow{"PassRunning7LivesBecome8", 4, true, 7, 8, 0},
                                           WinRow{"NoPass5LivesStay5", 4, false, 5, 5, 0},
                                           WinRow{"Level10OpensAChest", 9, false, 2, 3, 1}),
                         [](const auto& row) { return std::string(row.param.what); });

// Two wins compete here: the connection has scheduled one for a second later, and the skip button
// triggers another before it arrives. Whichever comes first must make the other do nothing.
TEST_F(DrawSessionTest, SkipAndTheGoalTestInTheSameSecondWinOnce) {
  Open(4);
  Connect();
  ASSERT_EQ(state->CurGameState, GameState::LevelComplete);
  engine::GameObject* skip = engine::Objects::Find(GameMenuManager::kSkipLevelButton);
  ASSERT_TRUE(skip);
  skip->GetComponent<engine::Button>()->Click();
  StepSeconds(0.1);
  EXPECT_TRUE(state->LevelWon) << "the skip wins at once";
  // This runs past the moment of the delayed win. A second pass through the win would show as
  // level 6, counter 3 or two end events.
  StepSeconds(2);
  EXPECT_EQ(Game().Level, 5);
  EXPECT_EQ(Prefs::GetInt(DrawGoal::kDrawLevelNumber), 2);
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  EXPECT_EQ(sdk->CountOf("ShowRewardedVideo"), 1);
}

TEST_F(DrawSessionTest, ASkipItTicketStandsInForTheSkipVideoAndIsSpentWithTheWin) {
  // The ticket needs the feature switched on and a start level already reached. With two tickets
  // held, one must remain, which also shows that not all are taken.
  ABTestManager::GlobalConfig.SkipIt = true;
  ABTestManager::GlobalConfig.SkipItStart = 1;
  Game().SkipIt = 2;
  Open(4);
  engine::Objects::Find(GameMenuManager::kSkipLevelButton)->GetComponent<engine::Button>()->Click();
  StepSeconds(0.9);
  // The checks at 0.9 s and 1.1 s bracket the one-second answer.
  EXPECT_FALSE(state->LevelWon) << "the ticket answers a second after the press";
  StepSeconds(0.2);
  EXPECT_TRUE(state->LevelWon);
  EXPECT_EQ(Game().SkipIt, 1);
  EXPECT_EQ(sdk->CountOf("ShowRewardedVideo"), 0);
  // The restarted game reads the ticket spent.
  Restart();
  StartServices();
  EXPECT_EQ(Game().SkipIt, 1);
  EXPECT_EQ(Game().Level, 5);
}

TEST_F(DrawSessionTest, ASkipVideoThatFailsLeavesTheLevelRunning) {
  // Must be set before the press, because the fake SDK decides by this flag how the video ends.
  sdk->rewardedVideoCompletes = false;
  Open(4);
  engine::Objects::Find(GameMenuManager::kSkipLevelButton)->GetComponent<engine::Button>()->Click();
  StepSeconds(2);
  EXPECT_FALSE(state->LevelWon);
  EXPECT_EQ(Game().Level, 4);
}

// The end-of-game pop-up's continues, at the last move spent on errors.
class DrawContinueTest : public DrawSessionTest {
 protected:
  // Brings the level to its failed state without drawing: the moves are zeroed and the goal test
  // is called by hand. An ASSERT failing in here returns only from this helper, so the calling
  // test would still go on.
  void OutOfMoves() {
    Open(4);
    goal->levelData->Moves = 0;
    goal->LookForData();
    Step();
    ASSERT_EQ(state->CurGameState, GameState::LevelFailed);
    ASSERT_TRUE(Offer());
  }
};

TEST_F(DrawContinueTest, ACoinContinueCosts250ForThreeMovesWhateverTheStage) {
  // The call takes a change in the balance, not a new balance, so passing the difference lands on
  // exactly 400. The continue then leaves 400 - 250 = 150.
  economy->SetCoinsNoTrack(400 - economy->GetCoins());
  OutOfMoves();
  // The default of -1 shows that the key has really been written as 0 by the time the offer is up.
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kEGPPlus1, -1), 0);
  // The argument is the offer's stage. Even at stage 4 the price is 250 and the gain 3 moves.
  state->AddMoviesCoins(4);
  EXPECT_EQ(economy->GetCoins(), 150);
  EXPECT_EQ(goal->levelData->Moves, 3);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  EXPECT_FALSE(state->stopUI);
  EXPECT_FALSE(GameMenuManager::Instance()->ActiveEGP);
  // A winning stroke after the continue proves that input and the goal test work again, not just
  // that the state was set back.
  Connect();
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
}

TEST_F(DrawContinueTest, TooFewCoinsShowTheLabelAndKeepTheOffer) {
  economy->SetCoinsNoTrack(100 - economy->GetCoins());
  OutOfMoves();
  // With 100 coins against a price of 250 nothing may change: no coins taken, no moves given, and
  // the offer still open.
  state->AddMoviesCoins(1);
  EXPECT_EQ(economy->GetCoins(), 100);
  EXPECT_EQ(goal->levelData->Moves, 0);
  EXPECT_EQ(state->CurGameState, GameState::LevelFailed);
  EXPECT_TRUE(GameMenuManager::Instance()->ActiveEGP);
  EXPECT_FALSE(GameMenuManager::Instance()->ActiveShop) << "the in-level shop stays closed in a drawing level";
}

TEST_F(DrawContinueTest, AVideoContinueGivesThreeMoves) {
  OutOfMoves();
  state->AddMoviesVideo(nullptr);
  // The reward arrives through the video's callback, so the app must be stepped before the moves
  // are read.
  StepSeconds(0.1);
  EXPECT_EQ(goal->levelData->Moves, 3);
  EXPECT_EQ(GameMenuManager::Instance()->egpsRvUsed, 1);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  EXPECT_EQ(sdk->CallsTo("ShowRewardedVideo").at(0).args.value("placement", ""), "ExtraMoves");
}

TEST_F(DrawContinueTest, TheCoinButtonOfThePopUpReachesTheSession) {
  economy->SetCoinsNoTrack(300 - economy->GetCoins());
  OutOfMoves();
  // Goes through the pop-up's own handler instead of calling the session directly, so the link
  // between the two is covered: 300 - 250 leaves 50.
  Offer()->AddMovesCoins();
  EXPECT_EQ(economy->GetCoins(), 50);
  EXPECT_EQ(goal->levelData->Moves, 3);
}

// One way of giving up: whether an interstitial is ready, how long the paid-for quiet time still
// runs, and how many interstitials must appear. Negative minutes put the end in the past.
struct LossRow {
  const char* what;
  bool interstitial;
  int noAdsMinutes;  // 0: none
  int interstitialsShown;
};

class DrawLossTest : public DrawContinueTest, public ::testing::WithParamInterface<LossRow> {};

TEST_P(DrawLossTest, GivingUpLosesWithOrWithoutTheInterstitial) {
  const LossRow row = GetParam();
  sdk->interstitialAvailable = row.interstitial;
  // For zero the key stays unwritten, which covers a player who never had a timed no-ads.
  if (row.noAdsMinutes != 0) {
    // The end time is counted from the device clock fixed in the set-up, so -30 is already over.
    // The row of 24 * 60 + 20 = 1460 minutes catches code that looks only at the minutes part of
    // the remaining time.
    Prefs::SetString(DrawGameState::kLimitedNoAds,
                     engine::PrefDate::ToText(engine::DeviceClock::Now() + engine::TimeSpan::FromMinutes(row.noAdsMinutes)));
  }
  ABTestManager::SpaceMissionConfig.SpaceMission = true;
  // A streak of 3 is planted so that the zero checked after the loss can only come from a reset.
  SpaceMissionUtils::SetPlayerProgress(3);
  OutOfMoves();
  Offer()->ExitEGP();
  // The loss may first wait for an interstitial to close, so its effects are read only after time
  // has passed.
  StepSeconds(2);
  EXPECT_EQ(sdk->CountOf("ShowInterstitial"), row.interstitialsShown);
  EXPECT_EQ(Prefs::GetInt(DrawGameState::kShowInAds, 0), row.interstitialsShown);
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 0) << "the space-mission streak breaks";
  EXPECT_EQ(Game().Level, 4) << "a loss changes no level";
  EXPECT_EQ(Prefs::GetInt(DrawGoal::kDrawLevelNumber), 1);
}

INSTANTIATE_TEST_SUITE_P(Losses, DrawLossTest,
                         ::testing::Values(LossRow{"AnInterstitialFirst", true, 0, 1},
                                           LossRow{"NoInterstitialReady", false, 0, 0},
                                           LossRow{"TheTimedNoAdsRuns", true, 90, 0},
                                           // A whole day and some minutes left still runs the no-ads.
                                           LossRow{"ADayOfNoAdsLeft", true, 24 * 60 + 20, 0},
                                           LossRow{"MinutesOfNoAdsLeft", true, 20, 0},
                                           LossRow{"TheNoAdsEnded", true, -30, 1}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(DrawSessionTest, TheTutorialShowsUntilADrawingLevelIsWon) {
  // The second argument is the number of drawing levels won; zero is what brings the tutorial up.
  Open(0, 0);
  engine::GameObject* tutorial = engine::Objects::Find(DrawGameScene::kTutorial);
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->activeInHierarchy());
  // While it is up the balls take no stroke.
  Drag(At(Balls(1)[0]), At(Balls(1)[1]));
  EXPECT_EQ(ground->ColorConnect[0], 0);
  engine::Objects::Find(GameMenuManager::kTutorialButton)->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_FALSE(engine::Objects::Find(DrawGameScene::kTutorial));
  // The same stroke that was ignored a moment ago now connects, so it was the tutorial that held
  // it back.
  Connect();
  EXPECT_EQ(ground->ColorConnect[0], 1);
}

TEST_F(DrawSessionTest, NoTutorialOnceADrawingLevelIsWon) {
  Open(4, 1);
  EXPECT_FALSE(engine::Objects::Find(DrawGameScene::kTutorial));
}

TEST_F(DrawSessionTest, TheBackKeyOpensTheSettingsAndTheirQuitLeavesWithTheLoss) {
  ABTestManager::SpaceMissionConfig.SpaceMission = true;
  SpaceMissionUtils::SetPlayerProgress(2);
  Open(4);
  // Press and release are stepped in separate frames so the key is seen going down and is not left
  // held for later steps.
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  Step();
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  Step();
  GameMenuManager* menu = GameMenuManager::Instance();
  ASSERT_TRUE(menu->ActiveSettings);
  Drag(At(Balls(1)[0]), At(Balls(1)[1]));
  EXPECT_EQ(ground->ColorConnect[0], 0) << "no stroke under the settings";
  menu->ShowQuitEGP();
  // The quit pop-up is looked for only after half a second, as it opens with a delay or over
  // several frames.
  StepSeconds(0.5);
  ASSERT_TRUE(Offer());
  Offer()->QuitGameButton();
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 0) << "quitting breaks the streak";
  // Leaving needs a fader, which the test scene does not have, so the logged line is the proof
  // that the quit got as far as leaving.
  EXPECT_TRUE(engine::Log::Contains("no fader to leave the level scene with")) << "this scene has no fader of its own";
}

TEST_F(DrawSessionTest, TheDarkSkinFollowsTheSetting) {
  Prefs::SetInt(DrawGameState::kDarkMode, 1);
  Open(4);
  EXPECT_EQ(state->BG1Mesh->color(), state->darkMat1);
  EXPECT_EQ(state->groundMesh->color(), state->darkMat2);
  Prefs::SetInt(DrawGameState::kDarkMode, 0);
  // Changing the pref alone does not recolour a running level; ChangeSkin reads it again.
  state->ChangeSkin();
  EXPECT_EQ(state->BG1Mesh->color(), state->defaultMat1);
  EXPECT_EQ(state->groundMesh->color(), state->defaultMat2);
}

TEST_F(DrawSessionTest, TheStartIsReportedWithTheDrawingLevel) {
  Open(9, 2);
  auto calls = sdk->CallsTo("TrackCustomEvent");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].args.value("name", ""), "Draw Level Start");
  // Both values name the level being played, one above the stored ones: counter 2 reports 3 and
  // last cleared 9 reports 10.
  EXPECT_EQ(calls[0].args["properties"].value("draw_level", 0), 3);
  EXPECT_EQ(calls[0].args["properties"].value("current_level", 0), 10);
  // The try is already counted at the start, before any stroke is drawn.
  EXPECT_EQ(Prefs::GetInt("LevelTries10"), 1);
}

}  // namespace

