/*
 * Changes the screen size under a running board and checks that the camera frames the pieces again
 * within one step. An unchanged screen must leave the camera's size as it is.
 */
#include <gtest/gtest.h>

#include "board/CameraSetup.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "tests/board/BoardFixture.h"

class CameraResizeTest : public BoardFixture {
 protected:
  engine::Camera& camera() { return *board().MainCamera()->GetComponent<engine::Camera>(); }
  // Every piece projects inside the part of the screen the framing keeps for the board.
  bool AllPiecesInside() {
    // The limits follow the current screen: at 1920 x 1080 a piece must project below about 1669
    // in x and 745 in y. Empty slots are skipped.
    bool all = true;
    board().BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& p) {
      if (!p) return;
      engine::Vector3 s = camera().WorldToScreenPoint(p->transform().position());
      all = all && s.x > 0 && s.x < engine::Screen::width() / 1.15f && s.y > 0 && s.y < engine::Screen::height() / 1.45f;
    });
    return all;
  }
};

TEST_F(CameraResizeTest, ANewScreenShapeFramesTheBoardAgainAndAnOldOneGivesTheOldView) {
  Build(Uniform(7, 9, PlayerType::PlayerBlue));
  StepSeconds(1);
  ASSERT_TRUE(AllPiecesInside());
  float portrait = camera().orthographicSize;
  // Kept so that the original shape can be restored at the end, where the size must equal the
  // first one and not depend on the shapes in between.
  int w = engine::Screen::width(), h = engine::Screen::height();
  struct Shape {
    int w, h;
  };
  for (Shape s : {Shape{1920, 1080}, Shape{400, 1600}, Shape{1200, 1250}}) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    engine::Screen::SetResolution(s.w, s.h);
    Step(1);
    EXPECT_TRUE(AllPiecesInside());
    // The fit is the tightest one: a step smaller loses a piece.
    float fitted = camera().orthographicSize;
    camera().orthographicSize = fitted - CameraSetup::kFitStep;
    EXPECT_FALSE(AllPiecesInside());
    // Undoes the probe, which was only meant to show that a smaller size fails.
    camera().orthographicSize = fitted;
  }
  engine::Screen::SetResolution(w, h);
  Step(1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, portrait);
}

TEST_F(CameraResizeTest, AnUnchangedScreenLeavesTheViewAlone) {
  Build(Uniform(5, 5, PlayerType::PlayerBlue));
  Step(1);
  // An arbitrary marker, set after the first framing; a refit to another size in the next three
  // frames would replace it.
  camera().orthographicSize = 42;
  Step(3);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 42);
}
