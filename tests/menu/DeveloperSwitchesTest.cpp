/*
 * Drives the menu's developer switches through an opened menu and checks what they do to
 * preferences, player data and labels. Each test fixes the build type as it opens the menu, then
 * calls a switch directly or clicks its control. Two things can open the switches: the
 * application's debug flag, or the stored developer mode together with a program-wide permission.
 * Both live outside the menu object, so every test has to set up its own combination. Some tests
 * carry on through a new menu or a restart to see what survives.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/DebugHack.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/InputField.h"
#include "menu/MenuScene.h"
#include "level/HandOnGame.h"
#include "level/PlayButton.h"
#include "engine/core/Scheduler.h"
#include "data/PlayerData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/PrefDate.h"
#include "menu/MenuSequence.h"
#include "menu/RewardLayer.h"

using engine::Objects;
using engine::Prefs;

namespace {

class DeveloperSwitchesTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StoreLives(5);
  }
  // The permission is a static that one test turns on. Left on, it would carry over into tests
  // that run later in the same process.
  void TearDown() override {
    DebugHack::AllowInReleaseBuilds = false;
    MenuFixture::TearDown();
  }
  // Sets the build type before the menu is built, because the developer button is either there or
  // missing as soon as the menu is open. The returned reference belongs to this menu and goes
  // stale once another menu takes its place.
  MenuManager& OpenMenuAs(bool debugBuild) {
    engine::Application::SetDebugBuild(debugBuild);
    OpenMenu();
    return *MenuManager::Instance();
  }
};

TEST_F(DeveloperSwitchesTest, AReleaseBuildHasNoDeveloperPanelAndItsSwitchesDoNothing) {
  MenuManager& menu = OpenMenuAs(false);
  EXPECT_EQ(Objects::Find(MenuScene::kDeveloperPanel), nullptr);
  EXPECT_EQ(Objects::Find(MenuScene::kDeveloperButton), nullptr);
  const int level = game().Level;
  menu.SkipLevel();
  menu.SwitchCloudDataLoad();
  menu.CycleForcedMiniGame();
  EXPECT_EQ(game().Level, level);
  // Asks whether the keys exist at all, so a refused switch that still wrote a zero would fail
  // too.
  EXPECT_FALSE(Prefs::HasKey(MenuManager::kStopDataCloudLoad));
  EXPECT_FALSE(Prefs::HasKey(MenuManager::kForcedMiniGame));
  // Each refused switch says which one it was, once per press.
  for (const char* name : {"SkipLevel", "SwitchCloudDataLoad", "CycleForcedMiniGame"}) {
    EXPECT_EQ(engine::Log::Count("[Menu] developer switch " + std::string(name) + " refused"), 1) << name;
  }
  // A stored developer mode does not open them in a release build either.
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  // The stored mode is not enough on its own while AllowInReleaseBuilds is false. The next test
  // turns both on in a release build and expects the opposite answer.
  EXPECT_FALSE(MenuManager::DeveloperSwitchesAllowed());
}

TEST_F(DeveloperSwitchesTest, ADebugBuildOrTheDeveloperModeShowsThePanel) {
  MenuManager& menu = OpenMenuAs(true);
  ASSERT_NE(Objects::Find(MenuScene::kDeveloperButton), nullptr);
  EXPECT_EQ(Objects::Find(MenuScene::kDeveloperPanel), nullptr) << "closed until its button is pressed";
  ASSERT_TRUE(menu.DebugHack_);
  Objects::Find(MenuScene::kDeveloperButton)->GetComponent<engine::Button>()->Click();
  EXPECT_NE(Objects::Find(MenuScene::kDeveloperPanel), nullptr);
  // A release build whose program allows developer tools, with the developer mode on.
  engine::Application::SetDebugBuild(false);
  DebugHack::AllowInReleaseBuilds = true;
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  EXPECT_TRUE(MenuManager::DeveloperSwitchesAllowed());
}

TEST_F(DeveloperSwitchesTest, SkippingALevelMovesTheMainTrackExceptOnDrawingGameLevels) {
  MenuManager& menu = OpenMenuAs(true);
  ABTestManager::DotsConfig.Enable = true;
  ABTestManager::LevelVariations.StartLevel = 100;
  // A row holds the state before one skip and the state expected after it. The level goes up by
  // one in each row. The dots level follows only when the new level is past the start of the
  // variations and is not a drawing level: 100 to 101 takes 7 to 8, while 99 to 100 and 50 to 51
  // leave it at 7. It also may not end above maxLevels.
  struct Row {
    int level, dots, maxLevels;
    int newLevel, newDots;
  } rows[] = {
      {99, 7, 1135, 100, 7},      // 100 is a multiple of 5
      {100, 7, 1135, 101, 8},
      {50, 7, 1135, 51, 7},       // before the variations start
      {200, 1135, 1135, 201, 1135},
      {200, 1300, 1135, 201, 1135},  // above the end: brought back to it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    // One menu serves all the rows, so each row writes its full starting state and does not depend
    // on the result of the row before.
    game().Level = row.level;
    game().DotsLevels = row.dots;
    ABTestManager::DotsConfig.MaxLevels = row.maxLevels;
    menu.SkipLevel();
    EXPECT_EQ(game().Level, row.newLevel);
    EXPECT_EQ(game().DotsLevels, row.newDots);
    // The stored numbers count from zero and the label counts from one: after the first row, 100
    // and 7 read as "101_8".
    EXPECT_EQ(menu.skipText->text(), std::to_string(row.newLevel + 1) + "_" + std::to_string(row.newDots + 1));
  }
  game().Level = 10;
  menu.SkipLevel10();
  EXPECT_EQ(game().Level, 20);
}

TEST_F(DeveloperSwitchesTest, TheSwitchesWriteTheirEntriesAndLabels) {
  MenuManager& menu = OpenMenuAs(true);
  menu.CycleForcedMiniGame();
  // The entries are read by their literal names here, so a changed key constant, which would lose
  // touch with values already stored, makes the test fail.
  EXPECT_EQ(Prefs::GetInt("ForcedMiniGame"), 1);
  EXPECT_EQ(menu.ForcedMiniGameNameText->text(), "MiniGame1");
  menu.CycleForcedMiniGame();
  menu.CycleForcedMiniGame();
  // One press stores 1 and three presses are back at 0, so the choice wraps round; 0 is labelled
  // "None".
  EXPECT_EQ(Prefs::GetInt("ForcedMiniGame"), 0);
  EXPECT_EQ(menu.ForcedMiniGameNameText->text(), "None");

  menu.SkipDrawLevel();
  EXPECT_EQ(Prefs::GetInt("DrawLevelNumber"), 1);
  EXPECT_EQ(menu.skipDrawLevelText->text(), "2");

  const int before = Prefs::GetInt("StopDataCloudLoad", 0);
  menu.SwitchCloudDataLoad();
  EXPECT_NE(Prefs::GetInt("StopDataCloudLoad", 0), before);
  menu.SwitchCloudDataLoad();
  EXPECT_EQ(Prefs::GetInt("StopDataCloudLoad", 0), before) << "twice returns the entry to its first value";

  auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  ASSERT_NE(player, nullptr);
  // Starting from 2 makes a lenient parse visible: reading "3a" as 3, " 4" or "4.5" as 4, or the
  // empty text as 0 would each change the league.
  player->CurrentLeagueIndex = 2;
  for (const char* bad : {"", "x", "3a", " 4", "4.5"}) menu.SetCurrentLeague(bad);
  EXPECT_EQ(player->CurrentLeagueIndex, 2) << "a text that is not a whole number changes nothing";
  menu.SetCurrentLeague("4");
  EXPECT_EQ(player->CurrentLeagueIndex, 4);

  menu.LeaguesAdvanceRank();
  EXPECT_EQ(game().RankLeaderboard, 5);
  menu.LeaguesAdvanceTime();
  // Checks only that the stored text parses as a date, not which moment it names.
  EXPECT_TRUE(engine::PrefDate::FromText(Prefs::GetString("WeeklyLBTime")).has_value());

  menu.DebugAddX2Rewards();
  EXPECT_TRUE(economy->GetX2Rewards());

  // The counter is static and may not be zero at this point, so the change is measured from the
  // value found.
  const int listeners = MenuManager::ListenersCount;
  menu.UpdateListenersCount(2);
  EXPECT_EQ(MenuManager::ListenersCount, listeners + 2);
  EXPECT_EQ(menu.ListenersCountText->text(), "Listeners:\n" + std::to_string(listeners + 2));
}

TEST_F(DeveloperSwitchesTest, ResettingTheLevelIsUndoneByTheMenusSafetyCopy) {
  // Must be set before the menu opens, because opening is what takes the safety copy checked
  // below.
  game().Level = 30;
  MenuManager& menu = OpenMenuAs(true);
  EXPECT_EQ(Prefs::GetInt(MenuManager::kLevelSafe), 30);
  menu.ResetLevel();
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Prefs::GetInt("LevelNumber", -1), 0);
  EXPECT_EQ(game().Level, 0);
  // Kept only as an address to compare with. Once another instance appears, neither this pointer
  // nor `menu` may be dereferenced. The wait gives up after 3 seconds.
  MenuManager* before = &menu;
  ASSERT_TRUE(app().StepUntil([before] { return MenuManager::Instance() && MenuManager::Instance() != before; }, 3));
  EXPECT_EQ(game().Level, 30) << "the menu start restores the level from its copy";
}

}  // namespace

namespace {

TEST_F(DeveloperSwitchesTest, TheRewardDemosQueueEightPopUpsAndGrantEachWhenDone) {
  MenuManager& menu = OpenMenuAs(true);
  StepSeconds(5);  // the menu's own start effects are done
  MenuSequence* queue = MenuSequence::Instance();
  ASSERT_NE(queue, nullptr);
  // The queue may already hold entries, so the demos are counted as a difference.
  const size_t before = queue->ActionsPop.size();
  menu.DebugGiveRewards();
  EXPECT_EQ(queue->ActionsPop.size() - before, 8u) << "the repeated single and list demos are kept once";
  // Read after the demos are queued and before the first is collected, so the rise checked at the
  // end has to come from the collecting.
  const int coins = economy->GetCoins();
  // Each pop-up is collected in turn; each grants when it finishes.
  for (int shown = 0; shown < 8 && app().StepUntil([] { return Objects::FindObjectOfType<RewardLayer>() != nullptr; }, 3);
       ++shown) {
    RewardLayer* layer = Objects::FindObjectOfType<RewardLayer>();
    // The loop does not look at which kind of layer is up, so it calls both openers on each one.
    // The waits leave time for the opening and then for the grant before the next layer is looked
    // for.
    layer->OpenChest();
    layer->OpenGift();
    StepSeconds(1);
    layer->CollectRewards();
    StepSeconds(3);
  }
  EXPECT_GT(economy->GetCoins(), coins);
}

// The options of the developer panel: option 0 turns the level's touch indicator on and off,
// kept across a restart.
TEST_F(DeveloperSwitchesTest, TheTouchIndicatorOptionOfThePanelIsKept) {
  // Opens a new menu, presses the developer button and lets one step pass before looking the
  // option up. The result belongs to that menu, so it has to be fetched again after a restart.
  auto openPanel = [this] {
    OpenMenuAs(true);
    Objects::Find(MenuScene::kDeveloperButton)->GetComponent<engine::Button>()->Click();
    Step();
    return Objects::Find(std::string(MenuScene::kDeveloperPanel) + "/Box/TouchIndicatorOption");
  };
  engine::GameObject* option = openPanel();
  ASSERT_NE(option, nullptr) << "the panel offers the touch indicator";
  auto* state = option->transform().Find("State")->gameObject()->GetComponent<engine::Image>();
  EXPECT_EQ(state->sprite(), "OptionOffCircleGrey");
  option->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Prefs::GetInt(HandOnGame::kOption, 0), 1);
  EXPECT_EQ(state->sprite(), "OptionOnCircleGreen");
  Prefs::Save();
  // The callback receives the data folder and could change it. Here it leaves the folder alone, so
  // the second half reads what the save above wrote.
  RestartWith([](const std::string&) {});
  StartServices();
  option = openPanel();
  EXPECT_EQ(Prefs::GetInt(HandOnGame::kOption, 0), 1) << "kept across a restart";
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->transform().Find("State")->gameObject()->GetComponent<engine::Image>()->sprite(),
            "OptionOnCircleGreen");
  option->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Prefs::GetInt(HandOnGame::kOption, 0), 0) << "a second press turns it off";
}

// Thirty minutes of double rewards from the panel show on the play button's badge at once, and
// a second grant while the badge counts keeps one countdown.
TEST_F(DeveloperSwitchesTest, DoubleRewardsFromThePanelShowOnThePlayButtonAtOnce) {
  MenuManager& menu = OpenMenuAs(true);
  auto* play = Objects::Find(MenuScene::kPlayButton)->GetComponent<::PlayButton>();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->X2Rewards);
  // The badge has to start hidden, or its showing after the grant would prove nothing.
  EXPECT_FALSE(play->X2Rewards->activeSelf());
  menu.DebugAddX2Rewards();
  EXPECT_TRUE(play->X2Rewards->activeSelf()) << "the badge shows without a new menu";
  const std::string first = play->X2RewardsText->text();
  EXPECT_FALSE(first.empty());
  menu.DebugAddX2Rewards();
  // The second grant is already made when this wait begins, so the text and the pending step
  // checked next describe the badge after both grants.
  StepSeconds(2.05);
  EXPECT_NE(play->X2RewardsText->text(), first) << "the badge counts down";
  EXPECT_TRUE(engine::Scheduler::IsPending(play, ::PlayButton::kBadgeStep));
}

#ifdef ORBILUNE_DEBUG_BUILD
// The developer panel's typed fields hand their text to their switch when the edit ends.
TEST_F(DeveloperSwitchesTest, TheLeagueFieldSetsTheLeagueWhenTheEditEnds) {
  // The developer button is not pressed in this test; the fields are looked up by their full path
  // from the canvas.
  OpenMenuAs(true);
  auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  ASSERT_NE(player, nullptr);
  engine::GameObject* field = Objects::Find(std::string(MenuScene::kCanvas) + "/DeveloperPanel/Box/CurrentLeagueField");
  ASSERT_NE(field, nullptr);
  auto* input = field->GetComponent<engine::InputField>();
  ASSERT_NE(input, nullptr);
  input->SetText("3");
  // The text reaches the switch when the edit ends, so an edit has to be started before the
  // deactivation can end it.
  input->ActivateInputField();
  input->DeactivateInputField();
  EXPECT_EQ(player->CurrentLeagueIndex, 3);
  EXPECT_NE(Objects::Find(std::string(MenuScene::kCanvas) + "/DeveloperPanel/Box/WeekendStartField"), nullptr);
  EXPECT_NE(Objects::Find(std::string(MenuScene::kCanvas) + "/DeveloperPanel/Box/WeekendEndField"), nullptr);
}
#endif

}  // namespace
