#include <gtest/gtest.h>

#include "FirstSceneFixture.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/present/ui/Text.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "level/GameMenuManager.h"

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
  ExpectLevelOneFallsBackToTheBoard();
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

  ClickAt(button.center());
  ASSERT_TRUE(RunUntil([] { return In(GameScenes::kMenuScene) && FaderGone(); }, 10));
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::GameData>()->Level, 1);
}

}  // namespace
