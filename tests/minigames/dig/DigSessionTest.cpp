/*
 * Plays digging levels through touches, button clicks and direct calls, then checks the scene
 * state, the saved preferences, the game record and the calls recorded by the fake SDK.
 * DigSessionTest supplies a level with one red pair; ConnectThePair digs under it, and the win
 * follows about a second after the contact. Two parameterised classes build on it, one for losses
 * and the no-ads period, one for the entries a win writes. Templates have to be registered with
 * UseFixture before Open builds the scene.
 */
#include <filesystem>

#include "DigFixture.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/present/device/Haptics.h"
#include "engine/util/Random.h"
#include "engine/present/ui/Button.h"
#include "engine/time/PrefDate.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/AddCointEffect.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "minigames/MiniGameOutcome.h"
#include "support/TempDir.h"

using engine::Prefs;

namespace {

// One pair of red balls, 3 apart: a V dug under both drops them together.
class DigSessionTest : public DigFixture {
 protected:
  // A test that needs other balls calls UseFixture again before Open, which registers its level
  // under every template number.
  void SetUp() override {
    DigFixture::SetUp();
    UseFixture(Level({{1, -1.5f}, {1, 1.5f}}));
  }
  // The V runs from (-1.5, 3.6) down to (0, 2) and up to (1.5, 3.6). A failed assertion ends only
  // this helper, not the test that called it.
  void ConnectThePair() {
    DigV(-1.5f, 1.5f);
    ASSERT_TRUE(app().StepUntil([this] { return loop->ConnectNumber > 0; }, 3)) << "the pair met";
  }
  // Null while no such object is found, which the tests read as the screen not being shown.
  engine::GameObject* LevelWonScreen() const { return engine::Objects::Find(GameMenuManager::kLevelWon); }
  // Null when no pop-up is active, so tests assert on it before they reach into its views.
  EGP* PopUp() const {
    engine::GameObject* active = GameMenuManager::Instance()->ActiveEGP.Get();
    return active ? active->GetComponent<EGP>() : nullptr;
  }
  // The click leads to a rewarded video, so the result depends on the fake SDK's
  // rewardedVideoCompletes.
  void PressSkip() { engine::Objects::Find(GameMenuManager::kSkipLevelButton)->GetComponent<engine::Button>()->Click(); }
};

TEST_F(DigSessionTest, ATunnelDropsThePairTogetherForTwoStarsAndOneFlight) {
  // This plays saga level 5. The digging counter defaults to 1, so no tutorial stands in the way
  // of the touches.
  Open(4);
  // Index 0 is colour 1, and the value counts the balls still to be connected.
  ASSERT_EQ(goal->ColorConnect[0], 2);
  EXPECT_FALSE(goal->colorsGoal[1]->activeSelf()) << "a colour not in the level has no goal";
  ConnectThePair();
  EXPECT_EQ(goal->ColorConnect[0], 0) << "both balls count once";
  EXPECT_EQ(loop->ConnectNumber, 1);
  EXPECT_EQ(state->stars, 2);
  EXPECT_EQ(goal->stars, 2);
  EXPECT_EQ(Icons("ConnectIcon"), 1);
  EXPECT_TRUE(goal->colorsGoalR[0]->activeSelf()) << "the colour is done";
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
  // One star leaves 0.25 s after the connection.
  StepSeconds(0.3);
  EXPECT_EQ(AddCointEffect::Instance()->flying, 1);
  StepSeconds(0.6);
  EXPECT_EQ(AddCointEffect::Instance()->flying, 0);
  EXPECT_EQ(AddCointEffect::Instance()->starText->text(), "2");
  // The win 1 s after the connection, the level-won screen half a second later.
  ASSERT_TRUE(app().StepUntil([this] { return state->LevelWon; }, 1.2));
  // The two waits check the screen 0.45 s and 0.55 s after the win, on either side of the half
  // second.
  StepSeconds(0.45);
  EXPECT_FALSE(LevelWonScreen());
  StepSeconds(0.1);
  EXPECT_TRUE(LevelWonScreen());
  EXPECT_EQ(loop->ConnectNumber, 1) << "a met pair connects once";
}

TEST_F(DigSessionTest, TwoColoursMeetingLoseASecondLaterWithOneIconAndNoContinue) {
  UseFixture(Level({{1, -1.5f}, {2, 1.5f}}));
  Open(4);
  DigV(-1.5f, 1.5f);
  ASSERT_TRUE(app().StepUntil([this] { return loop->GameOver; }, 3)) << "the colours met";
  EXPECT_EQ(Icons("ErrorX"), 1);
  // Another wrong contact inside that second: no second icon, and the loss still comes once.
  DigBall* red = Balls(1)[0];
  // The contact is built by hand and passed straight to the handler, so the repeat does not depend
  // on how the balls bounce.
  engine::Contact2D again;
  again.other = Balls(2)[0]->GetComponent<engine::Rigidbody2D>()->body();
  red->OnContact(again);
  EXPECT_EQ(Icons("ErrorX"), 1);
  // GameOver is set at the contact, but the state changes only when the delayed loss is carried
  // out.
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  StepSeconds(1.05);
  EXPECT_EQ(state->CurGameState, GameState::LevelFailed);
  ASSERT_TRUE(PopUp());
  EXPECT_TRUE(PopUp()->LevelFailed->activeSelf()) << "straight to the failed view";
  EXPECT_EQ(sdk->CountOf("ShowInterstitial"), 1);
  // Long enough for a second loss, started by the repeated contact, to come due and be counted.
  StepSeconds(1.5);
  EXPECT_EQ(sdk->CountOf("ShowInterstitial"), 1) << "the repeats are ignored";
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  // The level holds a single red ball, so an untouched count is 1.
  EXPECT_EQ(goal->ColorConnect[0], 1) << "a wrong contact connects nothing";
  EXPECT_EQ(Game().Level, 4);
}

TEST_F(DigSessionTest, TheFailedViewHasNoRetryAndItsOnlyWayOnIsTheMenu) {
  Prefs::SetInt(GameStateManager::kLives, 3);
  UseFixture(Level({{1, -1.5f}, {2, 1.5f}}));
  Open(4);
  DigV(-1.5f, 1.5f);
  ASSERT_TRUE(app().StepUntil([this] { return state->CurGameState == GameState::LevelFailed; }, 4));
  ASSERT_TRUE(PopUp());
  ASSERT_TRUE(PopUp()->LevelFailed->activeSelf());
  EXPECT_EQ(engine::Objects::Find(GameMenuManager::kRetryButton), nullptr) << "a retry would open the digging game again";
  std::vector<std::string> requested;
  // The hooks are static, so the served set is kept and put back after the click. The replacement
  // records the scene name and switches nothing.
  const LevelMenuHooks served = GameMenuManager::menuHooks;
  GameMenuManager::menuHooks.goToScene = [&requested](const std::string& scene, engine::Scenes::Builder) {
    requested.push_back(scene);
    return true;
  };
  engine::GameObject* menu = engine::Objects::Find(GameMenuManager::kMenuButton);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->activeInHierarchy());
  menu->GetComponent<engine::Button>()->Click();
  GameMenuManager::menuHooks = served;
  EXPECT_EQ(requested, std::vector<std::string>{"Menu"});
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 3) << "going back spends no life";
}

TEST_F(DigSessionTest, AFastHitOnAnObstacleGivesAHapticAndNothingElse) {
  // Set before the level opens so that the hit can be felt as a pulse.
  Prefs::SetInt("VIBRATIONS_ON", 1);
  // A ball dropped from the sky onto a wide obstacle above the ground.
  UseFixture(Level({{1, 0, 8}, {1, 3.5f}}, {{0, 5.5f, 4, 0.4f}}));
  Open(4);
  // The count is compared with this baseline, so pulses from before the drop do not matter.
  const int before = engine::Haptics::PulseCount();
  ASSERT_TRUE(app().StepUntil([&] { return engine::Haptics::PulseCount() > before; }, 2));
  // In the extra second the ball settles on the obstacle; the contacts of settling must add no
  // further pulse.
  StepSeconds(1);
  EXPECT_EQ(engine::Haptics::PulseCount(), before + 1);
  // Nothing is dug, so the second red ball stays on the ground and the pair never meets.
  EXPECT_EQ(goal->ColorConnect[0], 2);
  EXPECT_EQ(Icons("ErrorX") + Icons("ConnectIcon"), 0);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  EXPECT_NEAR(Balls(1)[0]->transform().position().y, 5.75f + kBallRadius, 0.05f) << "it rests on the obstacle";
}

TEST_F(DigSessionTest, SkipWithAWinPendingAppliesTheWinOnce) {
  Prefs::SetInt(GameStateManager::kLives, 3);
  Open(4, 2);
  ConnectThePair();
  ASSERT_EQ(state->CurGameState, GameState::LevelComplete);
  PressSkip();
  // Far shorter than the second a connection takes to win, so a win seen here comes from the skip.
  StepSeconds(0.1);
  EXPECT_TRUE(state->LevelWon) << "the skip wins at once";
  // Outlasts the win still pending from the connection. If that were applied as well, the level
  // would be 6, the counter 4 and the lives 5.
  StepSeconds(2);
  EXPECT_EQ(Game().Level, 5);
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 3);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), 4);
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  EXPECT_EQ(sdk->CountOf("ShowRewardedVideo"), 1);
}

TEST_F(DigSessionTest, ASkipVideoThatFailsLeavesTheLevelRunning) {
  // The video is still asked for but does not complete, and the skip wins only on completion.
  sdk->rewardedVideoCompletes = false;
  Open(4);
  PressSkip();
  StepSeconds(2);
  EXPECT_FALSE(state->LevelWon);
  EXPECT_EQ(Game().Level, 4);
}

// The minutes are counted from the device clock: 90 sets an end still ahead, -30 one already past,
// and 0 writes no preference at all.
struct LossRow {
  const char* what;
  int noAdsMinutes;  // 0: none
  int interstitials;
};

class DigLossTest : public DigSessionTest, public ::testing::WithParamInterface<LossRow> {};

TEST_P(DigLossTest, TheLossShowsAnInterstitialUnlessTheNoAdsRuns) {
  const LossRow row = GetParam();
  if (row.noAdsMinutes != 0) {
    Prefs::SetString(MiniGameOutcome::kLimitedNoAds,
                     engine::PrefDate::ToText(engine::DeviceClock::Now() + engine::TimeSpan::FromMinutes(row.noAdsMinutes)));
  }
  // No availability test: the SDK is asked even when it has nothing ready.
  sdk->interstitialAvailable = false;
  ABTestManager::SpaceMissionConfig.SpaceMission = true;
  // Starts above zero so that the reset to 0 after the loss can be seen.
  SpaceMissionUtils::SetPlayerProgress(3);
  Open(4);
  // Loses directly, without two colours having to meet first.
  state->LoseGame();
  StepSeconds(1);
  EXPECT_EQ(sdk->CountOf("ShowInterstitial"), row.interstitials);
  EXPECT_EQ(Prefs::GetInt(MiniGameOutcome::kShowInAds, 0), row.interstitials);
  EXPECT_EQ(sdk->CountOf("IsInterstitialAvailable"), 0);
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 0) << "the space-mission streak breaks";
  EXPECT_EQ(Game().Level, 4) << "a loss changes no level";
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 1);
}

// The last argument turns the row's text into the test name, so each text must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Losses, DigLossTest,
                         ::testing::Values(LossRow{"AnInterstitialFirst", 0, 1}, LossRow{"TheTimedNoAdsRuns", 90, 0},
                                           LossRow{"TheNoAdsEnded", -30, 1}),
                         [](const auto& row) { return std::string(row.param.what); });

// The level played is lastCleared + 1, so a row with 9 wins level 10. The remaining fields are the
// lives before and the lives and chest number expected after the win.
struct WinRow {
  const char* what;
  int lastCleared;
  bool pass;
  int lives, livesAfter;
  int chestAfter;
};

// After a win every entry holds, a restart applies nothing again, and a kill on either side of
// the win's writes neither loses the level nor pays twice.
class DigWinEntriesTest : public DigSessionTest, public ::testing::WithParamInterface<WinRow> {
 protected:
  // The base SetUp resets the A/B configs, so the pass has to be switched on after it and before
  // the level opens.
  void SetUp() override {
    DigSessionTest::SetUp();
    const WinRow row = GetParam();
    ABTestManager::CollectorsPassConfig.CollectorsPass = row.pass;
    Prefs::SetInt(GameStateManager::kLives, row.lives);
  }
  void Win() {
    Open(GetParam().lastCleared, 3);
    ConnectThePair();
    ASSERT_TRUE(app().StepUntil([this] { return state->LevelWon; }, 1.2));
  }
  // Only the level and the digging counter grow with wins; the other entries are compared with
  // fixed values.
  void ExpectWon(int wins = 1) {
    const WinRow row = GetParam();
    EXPECT_EQ(Game().Level, row.lastCleared + wins);
    EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 3 + wins);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kGive1Gift), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kGivePaint), 1);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kChestNumber), row.chestAfter);
    EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), row.livesAfter);
    EXPECT_TRUE(SpaceMissionUtils::GetSpaceMissionLevelWon());
    EXPECT_EQ(Prefs::GetInt(TrophyTournamentUtils::kAccumulatedProgress), 1);
    // The default of -1 tells an entry that was never written from one that holds 0.
    EXPECT_EQ(Prefs::GetInt(CollectorsPassUtils::COLLECTORS_PASS_ACCUMULATED_PROGRESS, -1), row.pass ? 1 : -1);
  }
  // The data folder as a kill now would leave it.
  std::filesystem::path Snapshot() {
    // Each snapshot gets its own folder, named 1, 2 and so on, so an earlier one is not
    // overwritten.
    std::filesystem::path to = kills_.path() / std::to_string(++kills);
    // Copies what is on disk without saving first, so a value still only in memory is missing, as
    // it would be after a kill.
    std::filesystem::copy(dataDir().path(), to, std::filesystem::copy_options::recursive);
    return to;
  }
  // The folder is emptied before the copy; otherwise files absent from the snapshot would survive
  // into the next run. The swap happens during the restart, so StartServices then loads the
  // snapshot's data.
  void KillAndRestart(const std::filesystem::path& snapshot) {
    RestartWith([&](const std::string&) {
      std::filesystem::remove_all(dataDir().path());
      std::filesystem::copy(snapshot, dataDir().path(), std::filesystem::copy_options::recursive);
    });
    // Also points data and economy at the components of the new run.
    StartServices();
    MiniGameScene::Listen();
  }
  TempDir kills_;
  int kills = 0;
};

TEST_P(DigWinEntriesTest, EveryEntryHoldsAndARestartDoesNotApplyItAgain) {
  Prefs::Save();
  Win();
  ExpectWon();
  EXPECT_EQ(TrackedCount("Draw Level End"), 1);
  Prefs::Save();
  Restart();
  StartServices();
  // Longer than the delay of a win, so an entry applied again after the start would show up.
  StepSeconds(3);
  ExpectWon();
}

TEST_P(DigWinEntriesTest, AKillBeforeBetweenOrAfterTheWinsWritesNeverPaysTwice) {
  Open(GetParam().lastCleared, 3);
  // Open sets the level in the record without saving it, so both stores are written here to give
  // the first snapshot a known state.
  DataManager::Instance()->Save(Game());
  Prefs::Save();
  ConnectThePair();
  const std::filesystem::path before = Snapshot();  // the win is still a second away
  ASSERT_TRUE(app().StepUntil([this] { return state->LevelWon; }, 1.2));
  // Taken without a save by the test, so it holds only what the win itself wrote.
  const std::filesystem::path after = Snapshot();

  KillAndRestart(before);
  EXPECT_EQ(Game().Level, GetParam().lastCleared);
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 3);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), GetParam().lives);

  // Killed between the level's record and the preferences: the level stays won, its extras
  // are lost rather than paid twice.
  const std::filesystem::path between = kills_.path() / "between";
  // Starts from the state after the win; the loop then puts back the preferences from before it,
  // leaving only the level's record won.
  std::filesystem::copy(after, between, std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::directory_iterator(before)) {
    // A prefix test, which also takes in SQLite's companion files, such as prefs.sqlite-wal, along
    // with the database.
    if (entry.path().filename().string().rfind("prefs.sqlite", 0) == 0) {
      std::filesystem::copy(entry.path(), between / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
    }
  }
  KillAndRestart(between);
  EXPECT_EQ(Game().Level, GetParam().lastCleared + 1);
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 3);
  EXPECT_EQ(Prefs::GetInt(GameStateManager::kLives), GetParam().lives);

  KillAndRestart(after);
  ExpectWon();
  // The next digging level is the next saga level: the first win is not paid again.
  UseFixture(Level({{1, -1.5f}, {1, 1.5f}}));
  // With lastCleared 4 the record now holds 5, so this opens level 6.
  Open(Game().Level, Prefs::GetInt(DigGameGoal::kDigLevelNumber));
  EXPECT_EQ(state->levelNumber, GetParam().lastCleared + 2);
}

// With the pass 7 lives become 8; without it 5 stay 5 and 2 become 3. The chest number rises only
// in the row that wins level 10.
INSTANTIATE_TEST_SUITE_P(Wins, DigWinEntriesTest,
                         ::testing::Values(WinRow{"PassRunning7LivesBecome8", 4, true, 7, 8, 0},
                                           WinRow{"NoPass5LivesStay5", 4, false, 5, 5, 0},
                                           WinRow{"Level10OpensAChest", 9, false, 2, 3, 1}),
                         [](const auto& row) { return std::string(row.param.what); });

TEST_F(DigSessionTest, TheLevelIsChosenBeforeTheStartIsReported) {
  CreatRandomLevel::Instance()->RunningLevelNum = 7;  // left by the last drawing level
  // Counter 2 picks template 3 and lastCleared 9 gives level 10. Had the start been reported
  // before the choice, it would carry the 7 left above.
  Open(9, 2);
  EXPECT_EQ(state->MiniGameLevelNumber, 3);
  EXPECT_EQ(CreatRandomLevel::Instance()->RunningLevelNum, 3);
  EXPECT_EQ(CreatRandomLevel::Instance()->levelMode, LevelMode::MiniGame2);
  auto calls = sdk->CallsTo("TrackCustomEvent");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].args.value("name", ""), "Draw Level Start");
  EXPECT_EQ(calls[0].args["properties"].value("draw_level", 0), 3);
  EXPECT_EQ(calls[0].args["properties"].value("current_level", 0), 10);
  auto started = sdk->CallsTo("TrackGameStarted");
  ASSERT_EQ(started.size(), 1u);
  // This call carries the numbers as text, while the custom event above carries them as integers.
  EXPECT_EQ(started[0].args.value("levelDefinitionID", ""), "3");
  EXPECT_EQ(started[0].args.value("level", ""), "10");
  EXPECT_EQ(Prefs::GetInt("LevelTries10"), 1);
}

TEST_F(DigSessionTest, PastTheTwentiethARandomTemplateAndTheCountGoesOnAtTen) {
  // A fixed seed makes the draw repeatable; the checks still accept any template in the range.
  engine::Random::InitState(4);
  Open(30, 20);
  EXPECT_GE(state->MiniGameLevelNumber, 2);
  EXPECT_LE(state->MiniGameLevelNumber, 20);
  // Wins whatever template was drawn, without having to dig a path that suits it.
  PressSkip();
  StepSeconds(0.1);
  EXPECT_EQ(Prefs::GetInt(DigGameGoal::kDigLevelNumber), 10);
}

TEST_F(DigSessionTest, TheTutorialShowsUntilADiggingLevelIsWonAndNothingIsDugUnderIt) {
  Open(0, 0);
  engine::GameObject* tutorial = engine::Objects::Find(DigGameScene::kTutorial);
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->activeInHierarchy());
  // Digs directly because ConnectThePair would assert that the pair meets, which must not happen
  // here.
  DigV(-1.5f, 1.5f);
  StepSeconds(1.5);
  EXPECT_EQ(loop->ConnectNumber, 0) << "no digging under the tutorial";
  engine::Objects::Find(GameMenuManager::kTutorialButton)->GetComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_FALSE(engine::Objects::Find(DigGameScene::kTutorial));
  // The same V now works, which shows that the tutorial had held the digging back and not the
  // shape of the cut.
  ConnectThePair();
}

TEST_F(DigSessionTest, NoTutorialOnceADiggingLevelIsWon) {
  Open(4, 1);
  EXPECT_FALSE(engine::Objects::Find(DigGameScene::kTutorial));
}

TEST_F(DigSessionTest, TheRatingPopUpReportsTheLikeOnceAndTheButtonGoes) {
  Open(4, 5);
  engine::Objects::Find(DigGameScene::kRateButton)->GetComponent<engine::Button>()->Click();
  Step();
  ASSERT_TRUE(state->ratePopup->activeSelf());
  engine::Objects::Find(DigGameScene::kLikeButton)->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_FALSE(state->ratePopup->activeSelf());
  EXPECT_FALSE(state->rateButton->activeSelf());
  auto calls = sdk->CallsTo("TrackCustomEvent");
  ASSERT_EQ(TrackedCount("Rate Level"), 1);
  for (const auto& call : calls) {
    if (call.args.value("name", "") != "Rate Level") continue;
    EXPECT_EQ(call.args["properties"].value("mode", ""), "levelMode");
    // Counter 5 plays template 6, while lastCleared 4 makes the saga level 5.
    EXPECT_EQ(call.args["properties"].value("mini_Level", 0), 6);
    EXPECT_EQ(call.args["properties"].value("current_Level", 0), 5);
    EXPECT_TRUE(call.args["properties"].value("Like", false));
  }
}

TEST_F(DigSessionTest, TheQuitButtonGivesTheLevelUpOnItsLiveEvents) {
  ABTestManager::SpaceMissionConfig.SpaceMission = true;
  // The streak starts at 2, so a reset to 0 is visible.
  SpaceMissionUtils::SetPlayerProgress(2);
  Open(4);
  GameMenuManager::Instance()->ShowQuitEGP();
  StepSeconds(0.5);
  ASSERT_TRUE(PopUp());
  PopUp()->QuitGameButton();
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 0) << "quitting breaks the streak";
}

TEST_F(DigSessionTest, ALevelTemplateThatCannotBeBuiltIsOneErrorLine) {
  // The radius is text where a number is needed, so the child ball fails and the whole template
  // with it.
  UseFixture(R"({"name":"Broken","components":[{"kind":"DigLevel","color1":2}],"children":[{"name":"Ball","components":[{"kind":"Rigidbody2D","radius":"big"}]}]})");
  Open(4);
  EXPECT_TRUE(engine::Log::Contains("cannot be built: 'Ball' Rigidbody2D: 'radius' is not a number"));
  // The goal object exists without its level data, so code that reads levelData has to allow for
  // null.
  EXPECT_FALSE(goal->levelData);
  EXPECT_EQ(state->CurGameState, GameState::InGame);
  PressSkip();
  StepSeconds(0.1);
  EXPECT_TRUE(state->LevelWon) << "the skip still gets the player past it";
}

}  // namespace
