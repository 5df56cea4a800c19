#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "app/StartScene.h"
#include "engine/core/Scenes.h"
#include "engine/input/Screen.h"
#include "menu/BotBanner.h"
#include "menu/GameScenes.h"
#include "menu/MenuScene.h"

using namespace engine;

namespace {

// The menu in a real window on a display, from the first scene on, operated by the window's
// own mouse events. Without a display these tests are skipped; run them with
//   xvfb-run -a build/tests/window_tests --gtest_filter='WindowOnDisplay*'
class WindowOnDisplayMenuTest : public EngineTest {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void SetUp() override {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) {
      GTEST_SKIP() << "no display: run under xvfb-run -a to test the real window";
    }
    EngineTest::SetUp();
    ASSERT_TRUE(window.Open("Orbilune", kWidth, kHeight, WindowBackend::Mode::Visible));
  }
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }
  // A press and a release of the left mouse button as the window receives them.
  void Click(Vector2 screen) {
    const int x = static_cast<int>(screen.x);
    const int y = window.height() - 1 - static_cast<int>(screen.y);
    PushMouseMotion(x, y);
    PushMouseButton(true, x, y);
    ASSERT_TRUE(window.PumpEvents());
    Step(3);
    PushMouseButton(false, x, y);
    ASSERT_TRUE(window.PumpEvents());
    Step(3);
  }
  int PageOnScreen() {
    for (int page = 0; page < 5; ++page) {
      std::string path = std::string(MenuScene::kPageContent) + "/" + MenuScene::PageName(page);
      Rect r = RectTransform::Of(Objects::Find(path))->ScreenRect();
      if (r.x <= kWidth / 2.0f && r.x + r.width >= kWidth / 2.0f) return page;
    }
    return -1;
  }

  WindowBackend window;
};

TEST_F(WindowOnDisplayMenuTest, TheMouseTurnsThePagesAndPlayOpensTheLevel) {
  StartScene::RegisterScenes();
  Scenes::LoadAsync(StartScene::Pick(std::nullopt));
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == GameScenes::kMenuScene; }, 20))
      << "the first scene hands over to the menu";
  StepSeconds(1.5);  // uncovered, the HUD slid in
  ASSERT_TRUE(window.Screenshot(MenuShotPath("display_menu_before")));
  for (int page : {0, 1, 3, 4, 2}) {
    SCOPED_TRACE(MenuScene::PageName(page));
    Click(ScreenCentreOf(MenuScene::TabPath(page)));
    StepSeconds(0.8);
    EXPECT_EQ(PageOnScreen(), page);
    ASSERT_NE(BotBanner::Instance(), nullptr);
    EXPECT_EQ(BotBanner::Instance()->currentPage, page);
  }
  Click(ScreenCentreOf(MenuScene::kPlayButton));
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == GameScenes::kLevelScene; }, 3))
      << "a click on Play opens the level";
  StepSeconds(2);
  ASSERT_TRUE(window.Screenshot(MenuShotPath("display_level_after")));
}

}  // namespace
