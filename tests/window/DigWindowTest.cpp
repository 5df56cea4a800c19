/*
 * Plays the digging scene with a mouse and checks the result in the picture and in the balls'
 * positions. The first test pushes events into an off-screen window and samples single points of
 * the ground. The second moves a real pointer on a display and digs until the level is won. World
 * positions are turned into window or screen points, so the tests do not depend on the window's
 * size.
 */
#include <gtest/gtest.h>

#include "MiniGameWindowTest.h"
#include "engine/util/PixelImage.h"
#include "engine/window/SpriteLook.h"
#include "minigames/dig/DigFixture.h"

using namespace engine;

namespace {

// The digging scene in a window: the ground, the balls and the tunnels the mouse digs.
class DigWindowTest : public MiniGameWindowTest<DigFixture> {
 protected:
  // The mouse pressed at a, dragged to b in steps, and let go.
  void MouseDig(Vector3 a, Vector3 b) {
    auto [x0, y0] = WindowXY(a);
    PushMouseButton(true, x0, y0);
    Pump();
    // The drag is sent as 16 short moves with a pump after each, so the scene receives a path of
    // points and not just its two ends.
    for (int i = 1; i <= 16; ++i) {
      auto [x, y] = WindowXY(a + (b - a) * (static_cast<float>(i) / 16));
      PushMouseMotion(x, y);
      Pump();
    }
    auto [x1, y1] = WindowXY(b);
    PushMouseButton(false, x1, y1);
    Pump();
  }
};

TEST_F(DigWindowTest, TheTunnelsDugShowTheSkyThroughTheGroundAndTheBallsInThem) {
  // Each entry gives a ball's colour and its x: the outer two are colour 1, the inner two colour
  // 2.
  UseFixture(Level({{1, -2.5f}, {1, 2.5f}, {2, -1.0f}, {2, 1.0f}}));
  Open(4);
  MouseDig({-2.5f, 3.6f, 0}, {-2.5f, -1.0f, 0});
  // This tunnel falls from y 0 at the right to -3 at the left, so at x 0 it passes y -1.5, the
  // point sampled below. It never rises above 0, which leaves the ground at (2.5, 2) whole.
  MouseDig({3.5f, 0.0f, 0}, {-3.5f, -3.0f, 0});
  StepSeconds(1);
  Keep("dig_after_digs.png");
  PixelImage image = window.ReadPixels();
  const Color ground = DigGameScene::kGroundColor;
  EXPECT_FALSE(ColorNear(image.AtScreenPoint(ScreenOf({-2.5f, 1.5f, 0})), ground, 0.1f)) << "the shaft is open";
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({2.5f, 2.0f, 0})), ground, 0.1f)) << "the ground not dug";
  EXPECT_FALSE(ColorNear(image.AtScreenPoint(ScreenOf({0.0f, -1.5f, 0})), ground, 0.1f)) << "the slanted tunnel";
  const Color blue = SpriteLook::Of("BallBlue", SpriteLook::Shape::Circle).color;
  // The ball's present position is used, as it may have shifted while the ground around it was
  // dug.
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf(Balls(2)[0]->transform().position())), blue, 0.1f))
      << "the blue ball still stands on the ground";
  EXPECT_LT(Balls(1)[0]->transform().position().y, 0) << "the red ball fell down the shaft";
}

using WindowOnDisplayDigTest = MiniGameOnDisplayTest<DigFixture>;

TEST_F(WindowOnDisplayDigTest, TheMouseDigsAVUnderThePairAndWinsTheLevel) {
  UseFixture(Level({{1, -1.5f}, {1, 1.5f}}));
  Open(4);
  RealPointer pointer(window, app());
  pointer.Hold(60);  // the window is mapped and takes the pointer
  // The path starts above one ball, dips to y 2 midway and rises above the other, so both can roll
  // to the bottom and meet.
  const Vector3 path[] = {{-1.5f, 3.6f, 0}, {0, 2.0f, 0}, {1.5f, 3.6f, 0}};
  ASSERT_TRUE(pointer.MoveTo(ScreenOf(path[0])));
  ASSERT_TRUE(pointer.Press());
  for (int leg = 0; leg < 2; ++leg) {
    for (int i = 1; i <= 12; ++i) {
      ASSERT_TRUE(pointer.MoveTo(ScreenOf(path[leg] + (path[leg + 1] - path[leg]) * (static_cast<float>(i) / 12))));
      pointer.Hold(1);
    }
  }
  ASSERT_TRUE(pointer.Release());
  // Waits for the win and stops as soon as it comes, after 240 holds at the latest.
  for (int i = 0; i < 240 && !state->LevelWon; ++i) pointer.Hold(1);
  EXPECT_EQ(goal->ColorConnect[0], 0);
  EXPECT_TRUE(state->LevelWon);
  Keep("dig_won.png");
}

}  // namespace
