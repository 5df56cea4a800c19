#include <gtest/gtest.h>

#include <algorithm>

#include "FirstSceneFixture.h"
#include "WindowTest.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/window/SceneRenderer.h"
#include "level/AutoplayBot.h"

using namespace engine;

namespace {

// Off screen (no display needed), the mouse events as SDL delivers them.
class FirstScenePlayTest : public FirstSceneFixture {
 protected:
  void SetUp() override {
    FirstSceneFixture::SetUp();
    OpenWindow(WindowBackend::Mode::Offscreen);
  }
};

TEST_F(FirstScenePlayTest, TheMenusPlayLabelCanBeReadAndAMouseClickOnItOpensTheDrawingGameOfLevelOne) {
  ASSERT_TRUE(StartToMenu());
  Rect box = PlayButtonBox();
  ASSERT_GT(box.width, 40);
  PixelImage menu = window.ReadPixels();
  Color face = menu.AtScreenPoint({box.x + 3, box.y + 3});
  // White letters on a face far from white: a few hundred label pixels, most of the box the face.
  EXPECT_FALSE(Near(face, Color::White(), 0.4f));
  int letters = CountNear(menu, box, Color::White());
  EXPECT_GT(letters, 100) << "the label is not drawn";
  EXPECT_GT(CountNear(menu, box, face), static_cast<int>(box.width * box.height) / 2);

  ClickAt({box.x + box.width / 2, box.y + box.height / 2});
  // Saga level 1 is a drawing level under the defaults.
  ASSERT_TRUE(OpenedDrawingLevelOne()) << "a click on the play button did not open the drawing game";
  EXPECT_FALSE(Log::Contains("is not in this build"));
}

TEST_F(FirstScenePlayTest, AClickBesideThePlayButtonStaysInTheMenu) {
  ASSERT_TRUE(StartToMenu());
  Rect box = PlayButtonBox();
  ClickAt({box.x + box.width / 2, box.y + box.height + 40});
  Run(1);
  EXPECT_TRUE(In(GameScenes::kMenuScene));
}

TEST_F(FirstScenePlayTest, ALevelPlayedFromTheFirstSceneHasItsEffectsAndNoMissingTemplate) {
  ASSERT_TRUE(StartToMenu());
  PlayTheBoardOnLevelOne();
  ClickAt(PlayButtonBox().center());
  ASSERT_TRUE(OpenedLevelOne());
  auto* board = Objects::FindObjectOfType<GameBoardManager>();
  auto* bot = board->gameObject()->AddComponent<AutoplayBot>();
  int drawnEffects = 0;
  RunUntil([&] {
    drawnEffects = std::max(drawnEffects, window.scene()->counts().particleSystems);
    return bot->finished() || bot->links() >= 4;
  }, 60);
  Run(1);  // the last link resolves
  EXPECT_GE(bot->links(), 2);
  EXPECT_FALSE(Log::Contains("no effect template")) << "an effect of real play has no template";
  EXPECT_GT(drawnEffects, 0) << "no effect was drawn while the level was played";
}

}  // namespace
