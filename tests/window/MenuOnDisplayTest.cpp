#include <gtest/gtest.h>

#include <cstdlib>

#include "FirstSceneFixture.h"
#include "MenuWindowTest.h"
#include "RealPointer.h"
#include "menu/BotBanner.h"

using namespace engine;

namespace {

// The menu in a real window on a display, from the first scene on, operated by the display's
// own pointer. Without a display these tests are skipped; run them with
//   xvfb-run -a build/tests/window_tests --gtest_filter='WindowOnDisplay*'
class WindowOnDisplayMenuTest : public FirstSceneFixture {
 protected:
  void SetUp() override {
    FirstSceneFixture::SetUp();  // first: the tear-down runs also after a skip
    OpenOnDisplay();
  }
  void ClickAt(RealPointer& pointer, Vector2 screen) {
    ASSERT_TRUE(pointer.MoveTo(screen));
    ASSERT_TRUE(pointer.Press());
    pointer.Hold(3);
    ASSERT_TRUE(pointer.Release());
  }
};

TEST_F(WindowOnDisplayMenuTest, ThePointerTurnsEachPageAndPlayOpensTheLevel) {
  ASSERT_TRUE(StartToMenu());
  PlayTheBoardOnLevelOne();
  Run(1);  // the HUD has slid in
  ASSERT_TRUE(window.Screenshot(MenuShotPath("display_menu_before")));
  RealPointer pointer(window, app());
  for (int page : {0, 1, 3, 4, 2}) {
    SCOPED_TRACE(MenuScene::PageName(page));
    ClickAt(pointer, ScreenCentreOf(MenuScene::TabPath(page)));
    Run(0.8);
    EXPECT_EQ(MenuPageOnScreen(kWidth), page);
    ASSERT_NE(BotBanner::Instance(), nullptr);
    EXPECT_EQ(BotBanner::Instance()->currentPage, page);
    window.Screenshot(MenuShotPath(std::string("display_menu_") + MenuScene::PageName(page)));
  }
  ClickAt(pointer, ScreenCentreOf(MenuScene::kPlayButton));
  ASSERT_TRUE(OpenedLevelOne()) << "a click of the pointer on Play did not open level 1";
  ASSERT_TRUE(window.Screenshot(MenuShotPath("display_level_after")));
}

}  // namespace
