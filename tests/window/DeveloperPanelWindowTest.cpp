/*
 * Opens the menu as a debug build and works its developer panel with queued mouse events, just as
 * a player's clicks would arrive. Each click goes to the screen centre of a widget found by its
 * path, so a moved button is still hit while a renamed one breaks the test. The outcome is checked
 * in the game data, in the label's text and in the pixels.
 */
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"

using namespace engine;

namespace {

// The menu of a debug build drawn off screen: its developer panel opened and used with the mouse.
class DeveloperPanelWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void SetUp() override {
    MenuFixture::SetUp();
    ASSERT_TRUE(window.Open("developer panel", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(4);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // Press and release are queued apart with two steps after each, so the interface sees a button
  // going down and then up instead of both at once.
  void ClickAt(Vector2 point) {
    Input::QueueMouse(0, true, point);
    Step(2);
    Input::QueueMouse(0, false, point);
    Step(2);
  }

  WindowBackend window;
};

TEST_F(DeveloperPanelWindowTest, TheDevButtonOpensThePanelAndASkipShowsOnItsLabel) {
  // The debug flag is set before the menu opens, since the menu is built with it.
  Application::SetDebugBuild(true);
  OpenMenu();
  StepSeconds(1);
  Vector2 dev = ScreenCentreOf(MenuScene::kDeveloperButton);
  ASSERT_GT(dev.x, 0);
  EXPECT_GT(CountNear(window.ReadPixels(), dev, 8, 4, MenuStyle::palette.red, 0.05f), 40) << "the DEV button shows";
  ClickAt(dev);
  ASSERT_NE(Objects::Find(MenuScene::kDeveloperPanel), nullptr);
  // The level is remembered before the click, so the check holds whatever level the player starts
  // at.
  const int level = game().Level;
  ClickAt(ScreenCentreOf("MenuCanvas/DeveloperPanel/Box/SkipLevel"));
  EXPECT_EQ(game().Level, level + 1);
  // One more frame lets the label's new text be drawn before the pixels are read.
  Step();
  PixelImage image = window.ReadPixels();
  window.Screenshot(MenuShotPath("developer_panel"));
  Vector2 box = ScreenCentreOf("MenuCanvas/DeveloperPanel/Box");
  EXPECT_GT(CountNear(image, {box.x, box.y + 150}, 20, 4, MenuStyle::palette.popup, 0.03f), 50);
  Vector2 skipLabel = ScreenCentreOf("MenuCanvas/DeveloperPanel/Box/SkipText");
  // Thin glyphs have few pixels of the full colour, so the tolerance is wider and the count lower
  // than for the flat panel above.
  EXPECT_GT(CountNear(image, skipLabel, 30, 6, MenuStyle::palette.darkText, 0.2f), 10) << "the skip label is written";
  // The label names the level after the current one. Starting from 0, the skip makes the level 1
  // and the label begins with "2_".
  EXPECT_EQ(Objects::Find("MenuCanvas/DeveloperPanel/Box/SkipText")->GetComponent<Text>()->text(),
            std::to_string(level + 2) + "_" + std::to_string(game().DotsLevels + 1));
}

}  // namespace
