/*
 * Draws strokes in the drawing scene with the mouse and checks the paint, the connected pairs and
 * the colours of the scene itself. The off-screen tests push events and sample pixels at world
 * points, stepping a frame first so that the picture is current. The display test moves a real
 * pointer and plays a level to its win. The last test switches dark mode through the settings and
 * back.
 */
#include <gtest/gtest.h>

#include "MiniGameWindowTest.h"
#include "engine/util/PixelImage.h"
#include "engine/window/SpriteLook.h"
#include "menu/SettingsUI.h"
#include "minigames/draw/DrawFixture.h"

using namespace engine;

namespace {

// The drawing scene in a window: what the player sees of a stroke.
using DrawWindowTest = MiniGameWindowTest<DrawFixture>;

TEST_F(DrawWindowTest, AStrokeHalfWayIsPaintedInItsColourBetweenTheBalls) {
  // Two pairs on their own rows: colour 1 at y 2 and colour 2 at y -2, each from x -3 to 3.
  UseFixture(Level(4, {1, 1}, {{1, -3, 2}, {1, 3, 2}, {2, -3, -2}, {2, 3, -2}}));
  Open();
  Vector3 a = At(Balls(1)[0]);
  auto [x0, y0] = WindowXY(a);
  PushMouseButton(true, x0, y0);
  Pump();
  for (int i = 1; i <= 20; ++i) {
    // Twenty moves cover 3 of the 6 units between the balls, so the stroke stops at x 0. That puts
    // the sample at x -1.5 on the paint and the one at 1.5 ahead of it.
    auto [x, y] = WindowXY(a + Vector3{3.f * static_cast<float>(i) / 20, 0, 0});
    PushMouseMotion(x, y);
    Pump();
  }
  Step();
  Keep("draw_mid_stroke.png");
  PixelImage image = window.ReadPixels();
  const Color red = DrawGameScene::kPenColors[0];
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-1.5f, 2, 0})), red, 0.08f)) << "the path so far";
  EXPECT_FALSE(ColorNear(image.AtScreenPoint(ScreenOf({1.5f, 2, 0})), red, 0.08f)) << "not yet beyond the finger";
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf(At(Balls(1)[1]))), SpriteLook::Of("BallRed", SpriteLook::Shape::Circle).color,
                        0.08f))
      << "the partner ball";
  EXPECT_FALSE(ColorNear(image.AtScreenPoint(ScreenOf({0, -2, 0})), red, 0.08f)) << "the other pair has no paint";
  EXPECT_EQ(ground->ColorConnect[0], 0);
  // The button is let go before the stroke has reached the partner ball, so the pair stays
  // unconnected.
  PushMouseButton(false, x0 + 100, y0);
  Pump();
  Step();
  // The same point that was red before is read again, from a new picture taken after the step.
  EXPECT_FALSE(ColorNear(window.ReadPixels().AtScreenPoint(ScreenOf({-1.5f, 2, 0})), red, 0.08f))
      << "the release erased the stroke";
}

using WindowOnDisplayDrawTest = MiniGameOnDisplayTest<DrawFixture>;

TEST_F(WindowOnDisplayDrawTest, TheMouseDrawsEachPairAndWinsTheLevel) {
  UseFixture(Level(4, {1, 1}, {{1, -3, 2}, {1, 3, 2}, {2, -3, -2}, {2, 3, -2}}));
  Open(4);
  RealPointer pointer(window, app());
  pointer.Hold(60);  // the window is mapped and takes the pointer
  for (int c = 1; c <= 2; ++c) {
    Vector3 a = At(Balls(c)[0]), b = At(Balls(c)[1]);
    ASSERT_TRUE(pointer.MoveTo(ScreenOf(a)));
    ASSERT_TRUE(pointer.Press());
    for (int i = 1; i <= 12; ++i) {
      // Twelve moves of half a unit each take the pointer across the 6 units to the partner.
      ASSERT_TRUE(pointer.MoveTo(ScreenOf(a + (b - a) * (static_cast<float>(i) / 12))));
      pointer.Hold(1);
    }
    ASSERT_TRUE(pointer.Release());
    pointer.Hold(2);
    // Colours count from 1 and the list from 0, so colour 2 is found at index 1.
    EXPECT_EQ(ground->ColorConnect[static_cast<size_t>(c - 1)], 1) << "colour " << c;
  }
  EXPECT_EQ(state->CurGameState, GameState::LevelComplete);
  // The level is complete with the last pair, but LevelWon may follow later, so up to 120 holds
  // are allowed for it.
  for (int i = 0; i < 120 && !state->LevelWon; ++i) pointer.Hold(1);
  EXPECT_TRUE(state->LevelWon);
  Keep("draw_won.png");
}

}  // namespace

namespace {

TEST_F(DrawWindowTest, TheSettingsDarkModeSwitchReSkinsTheDrawingScene) {
  UseFixture(Level(4, {1}, {{1, -3, 0}, {1, 3, 0}}));
  Open(4);
  // The toggle only flips the mode, so the test first makes sure the scene starts in the light
  // colours.
  ASSERT_EQ(state->BG1Mesh->color(), state->defaultMat1);
  auto* settings = GameObject::Create("Settings")->AddComponent<SettingsUI>();
  settings->ToggleDarkMode();
  EXPECT_EQ(state->BG1Mesh->color(), state->darkMat1);
  EXPECT_EQ(state->groundMesh->color(), state->darkMat2);
  Step();
  // The point lies well above the pair at y 0, so it shows bare ground.
  EXPECT_TRUE(ColorNear(window.ReadPixels().AtScreenPoint(ScreenOf({0, 3.5f, 0})), state->darkMat2)) << "the ground";
  // The second toggle checks the way back and leaves the mode as it was found.
  settings->ToggleDarkMode();
  EXPECT_EQ(state->groundMesh->color(), state->defaultMat2);
}

}  // namespace
