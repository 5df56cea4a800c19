#include <gtest/gtest.h>

#include <optional>

#include "MenuFixture.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Text.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/LevelHud.h"
#include "level/LevelScene.h"

// The level a scene is opened on travels with its load: a retry plays it again, the menu's play
// button the saga's next.
class LevelOpeningTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StoreLives(5);
    game().Level = 4;  // the saga's next is 5
  }
  // Waits for a level scene built after the one open now.
  bool NextLevelScene() {
    const int before = engine::Scenes::ActiveHandle();
    return app().StepUntil(
        [this, before] { return InLevel() && engine::Scenes::ActiveHandle() != before && LevelGoal::Instance(); }, 3);
  }
  static std::string HudLevel() {
    const LevelHud* hud = engine::Objects::FindObjectOfType<LevelHud>();
    return hud && hud->levelText ? hud->levelText->text() : "";
  }
};

TEST_F(LevelOpeningTest, ANamedLevelIsPlayedAgainOnARetryAndTheMenuPlaysTheSagasNext) {
  engine::Scenes::LoadWith(GameScenes::kLevelScene, LevelScene::Opening(9));
  ASSERT_TRUE(NextLevelScene());
  Step();
  EXPECT_EQ(LevelGoal::PlayedLevel(), 9);
  EXPECT_EQ(LevelGoal::Instance()->OpenedLevel(), std::optional<int>(9));
  EXPECT_EQ(HudLevel(), "Level 9");

  GameMenuManager::Instance()->GoToGameScene();  // the retry
  ASSERT_TRUE(NextLevelScene());
  Step();
  EXPECT_EQ(LevelGoal::PlayedLevel(), 9) << "a retry keeps the level it was opened on";
  EXPECT_EQ(HudLevel(), "Level 9");

  OpenMenu();
  ASSERT_TRUE(PlayButton()->Click());
  ASSERT_TRUE(NextLevelScene());
  Step();
  EXPECT_EQ(LevelGoal::PlayedLevel(), 5) << "the menu's play button plays the saga's next level";
  EXPECT_EQ(LevelGoal::Instance()->OpenedLevel(), std::nullopt);
  EXPECT_EQ(HudLevel(), "Level 5");

  GameMenuManager::Instance()->GoToGameScene();
  ASSERT_TRUE(NextLevelScene());
  EXPECT_EQ(LevelGoal::PlayedLevel(), 5);
}
