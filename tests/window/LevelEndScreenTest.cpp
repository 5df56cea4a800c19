#include <gtest/gtest.h>

#include <cstdlib>

#include "FirstSceneFixture.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/GameMenuManager.h"
#include "level/LevelPass.h"

using namespace engine;

namespace {

// A level played to its end in the window: from the first scene through a mouse click on the
// menu's play button, the bot's links, the level-won screen, a click on its way back.
class LevelEndScreenTest : public FirstSceneFixture {
 protected:
  void SetUp() override {
    FirstSceneFixture::SetUp();
    OpenWindow(WindowBackend::Mode::Offscreen);
    Random::InitState(3);
  }
  static Rect BoxOf(const char* name) {
    GameObject* go = Objects::Find(name);
    return go ? RectTransform::Of(go)->ScreenRect() : Rect{};
  }
};

TEST_F(LevelEndScreenTest, ALevelPlayedInTheWindowEndsOnItsWonScreenAndLeadsBackToTheMenu) {
  ASSERT_TRUE(StartToMenu());
  PlayTheBoardOnLevelOne();
  ClickAt(PlayButtonBox().center());
  ASSERT_TRUE(OpenedLevelOne());
  auto* bot = Objects::FindObjectOfType<GameBoardManager>()->gameObject()->AddComponent<AutoplayBot>();
  ASSERT_TRUE(RunUntil([&] { return bot->finished(); }, 120));
  ASSERT_EQ(bot->result(), "won");
  ASSERT_TRUE(RunUntil([] { return Objects::Find(GameMenuManager::kContinueButton) != nullptr; }, 10));
  Run(0.3);

  PixelImage shot = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(dataDir().str() + "/won.png"));
  Rect button = BoxOf(GameMenuManager::kContinueButton);
  ASSERT_GT(button.width, 60);
  Color face = shot.AtScreenPoint({button.x + 3, button.y + 3});
  EXPECT_GT(face.r, 0.8f) << "the button's face is drawn";
  EXPECT_GT(CountNear(shot, button, face, 0.05f), static_cast<int>(button.width * button.height) / 2);
  EXPECT_GT(CountNear(shot, button, {0.12f, 0.08f, 0.02f, 1}, 0.15f), 50) << "its label is drawn";
  Rect title = BoxOf("LevelCanvas/LevelWonScreen/Card/Title");
  EXPECT_GT(CountNear(shot, title, Color::White(), 0.15f), 80) << "the title is drawn";
  auto* stars = Objects::Find("LevelCanvas/LevelWonScreen/Card/Stars")->GetComponent<Text>();
  EXPECT_NE(stars->text().find("stars"), std::string::npos);
  // The stars: the counter's star and the number in star gold, the leaderboard row, the video.
  const Color gold{1.0f, 0.82f, 0.2f, 1};
  EXPECT_GT(CountNear(shot, BoxOf("LevelCanvas/LevelWonScreen/Card/StarIcon"), gold, 0.05f), 150);
  EXPECT_GT(CountNear(shot, BoxOf("LevelCanvas/LevelWonScreen/Card/Stars"), gold, 0.2f), 60) << "the count is drawn";
  // The league leaderboard: the time left in gold, the player's row in its own colour.
  EXPECT_GT(CountNear(shot, BoxOf("LevelCanvas/LevelWonScreen/Card/Leaderboard/Timer"), {1.0f, 0.85f, 0.25f, 1}, 0.2f),
            40);
  EXPECT_GT(CountNear(shot, BoxOf("LevelCanvas/LevelWonScreen/Card/Leaderboard/Items"), {0.98f, 0.67f, 0.15f, 1}, 0.05f),
            2000);
  Rect video = BoxOf("LevelCanvas/LevelWonScreen/Card/DoubleVideo");
  EXPECT_GT(CountNear(shot, video, {0.12f, 0.38f, 0.72f, 1}, 0.05f), static_cast<int>(video.width * video.height) / 3);
  EXPECT_GT(CountNear(shot, video, Color::White(), 0.2f), 40) << "the video's label is drawn";
  // The stars fly to the leaderboard one by one.
  const LevelPass& pass = *LevelPass::Instance();
  Run(1.5);  // 1.8 s after the screen opened
  EXPECT_GT(pass.starsFlown, 0);
  if (pass.recordedStars > 5) {
    EXPECT_LT(pass.starsFlown, pass.recordedStars) << "0.12 s apart, not all at once";
  }
  if (const char* shots = std::getenv("ORBILUNE_SHOTS")) {
    window.Screenshot(std::string(shots) + "/level_won.png");
  }
  // The climb past the generated rows, 3 s after the screen and 4.5 to 6 s long.
  Run(3 + 6.5);
  PixelImage climbed = window.ReadPixels();
  Rect items = BoxOf("LevelCanvas/LevelWonScreen/Card/Leaderboard/Items");
  EXPECT_GT(CountNear(climbed, items, {0.24f, 0.30f, 0.50f, 1}, 0.05f), 2000) << "the rows around the player";
  EXPECT_GT(CountNear(climbed, items, {0.98f, 0.67f, 0.15f, 1}, 0.05f), 2000) << "the player's row";
  if (const char* shots = std::getenv("ORBILUNE_SHOTS")) {
    window.Screenshot(std::string(shots) + "/level_won_leaderboard.png");
  }

  ClickAt(button.center());
  ASSERT_TRUE(RunUntil([] { return In(GameScenes::kMenuScene) && FaderGone(); }, 10));
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::GameData>()->Level, 1);
}

}  // namespace
