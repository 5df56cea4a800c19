/*
 * Checks the bar over a running level at two moments: as the level opens, against the loaded
 * numbers and the drawn pixels, and after a bot has played some links, against the running
 * numbers. Set-up loads the level scene and keeps its LevelGoal, whose text fields both tests
 * read. Texts are compared as strings or parsed numbers, the picture by counting pixels near a
 * colour inside a box. The scene has to settle first, because the panel is filled later than its
 * objects appear.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "WindowTest.h"
#include "board/GameBoardManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "engine/window/SpriteLook.h"
#include "level/AutoplayBot.h"
#include "level/LevelGoal.h"
#include "level/LevelHud.h"
#include "level/LevelScene.h"
#include "menu/GameScenes.h"
#include "shop/InLevelShop.h"

using namespace engine;

namespace {

// The level scene of saga level 3 (eighteen moves; green and yellow goals) drawn off screen.
class LevelHudTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Reset before and after the test, so that configs set elsewhere do not choose what this level
    // looks like.
    ABTestManager::ResetConfigs();
    Random::InitState(4);
    GameScenes::Register();
    InLevelShop::Listen();
    Scenes::LoadWith(GameScenes::kLevelScene, LevelScene::Opening(3));
    // A fatal failure here keeps the test body from running, so goal is set whenever a test
    // starts.
    ASSERT_TRUE(app().StepUntil([] { return GameBoardManager::Instance() && LevelGoal::Instance(); }, 5));
    StepSeconds(2);  // built, settled, the panel filled
    goal = LevelGoal::Instance();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    WindowTest::TearDown();
  }
  static Rect BoxOf(const Text* text) { return RectTransform::Of(text->gameObject())->ScreenRect(); }
  // Reads the leading digits: "12" gives 12. from_chars leaves n alone when there are none, so an
  // empty text gives -1, which matches no real count.
  static int Shown(const Text* text) {
    int n = -1;
    std::from_chars(text->text().data(), text->text().data() + text->text().size(), n);
    return n;
  }
  static Color Look(const char* sprite) { return SpriteLook::Of(sprite, SpriteLook::Shape::Circle).color; }

  LevelGoal* goal = nullptr;
};

TEST_F(LevelHudTest, TheBarShowsTheLevelTheMovesAndEachGoalWithItsIconAndCount) {
  ASSERT_EQ(goal->levelNumber, 3);
  PixelImage shot = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(dataDir().str() + "/hud.png"));

  // Texts: the level, the moves, a count per goal of the level and none for the others.
  auto* hud = Objects::FindObjectOfType<LevelHud>();
  ASSERT_TRUE(hud && hud->levelText);
  EXPECT_EQ(hud->levelText->text(), "Level 3");
  EXPECT_EQ(goal->moves_Text->text(), std::to_string(goal->levelInfo.moves));
  EXPECT_EQ(Shown(goal->g_Text.Get()), goal->levelInfo.g_Balls);
  EXPECT_EQ(Shown(goal->y_Text.Get()), goal->levelInfo.y_Balls);
  EXPECT_TRUE(goal->g_Text->gameObject()->activeInHierarchy());
  EXPECT_FALSE(goal->r_Text->gameObject()->activeInHierarchy());
  EXPECT_FALSE(goal->boxes_Text->gameObject()->activeInHierarchy());

  // Pixels: white digits on the dark bar where the moves and the counts are, the goal icons in
  // their colours, the bar across the top.
  Rect moves = BoxOf(goal->moves_Text.Get());
  ASSERT_GT(moves.y, kHeight * 0.75f) << "the moves are at the top";
  EXPECT_GT(CountNear(shot, moves, Color::White(), 0.15f), 60) << "the moves count is not drawn legibly";
  EXPECT_GT(CountNear(shot, BoxOf(goal->g_Text.Get()), Color::White(), 0.15f), 30);
  // The bar's height is given for a screen 1920 units high and scaled to the window: 192 units
  // would be a tenth of kHeight. Screen points count up from the bottom, so the box starts at
  // kHeight minus that height.
  Rect bar{0, kHeight - LevelHud::kTopBarHeight / 1920.f * kHeight, static_cast<float>(kWidth),
           LevelHud::kTopBarHeight / 1920.f * kHeight};
  EXPECT_GT(CountNear(shot, bar, Look("GoalBallGreen"), 0.12f), 150) << "no green goal icon";
  EXPECT_GT(CountNear(shot, bar, Look("GoalBallYellow"), 0.12f), 150) << "no yellow goal icon";
  EXPECT_LT(CountNear(shot, bar, Look("GoalBallRed"), 0.12f), 10) << "a red goal icon the level does not have";
  Color corner = shot.AtScreenPoint({4, kHeight - 4.f});
  EXPECT_LT(corner.r + corner.g + corner.b, 1.0f) << "the bar is dark behind its white texts";
}

TEST_F(LevelHudTest, TheCountsGoDownAsThePiecesAreClearedAndTheMovesWithEachLink) {
  int moves = Shown(goal->moves_Text.Get());
  int goals = Shown(goal->g_Text.Get()) + Shown(goal->y_Text.Get());
  auto* bot = GameBoardManager::Instance()->gameObject()->AddComponent<AutoplayBot>();
  ASSERT_TRUE(app().StepUntil([&] { return bot->links() >= 3 || bot->finished(); }, 30));
  StepSeconds(3);  // the last link resolves, the panel follows a second later
  EXPECT_EQ(Shown(goal->moves_Text.Get()), goal->levelData.moves);
  EXPECT_LT(goal->levelData.moves, moves);
  int shown = 0;
  // A hidden text adds 0, whatever digits it still holds, so a goal whose count has left the panel
  // does not spoil the sum.
  for (const Text* t : {goal->g_Text.Get(), goal->y_Text.Get()}) shown += t->gameObject()->activeInHierarchy() ? Shown(t) : 0;
  EXPECT_LT(shown, goals);
  EXPECT_EQ(shown, goal->levelData[GoalId::g_Balls] + goal->levelData[GoalId::y_Balls]);
}

}  // namespace
