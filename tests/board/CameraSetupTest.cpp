/*
 * Covers how the camera is placed for a board, how its background is chosen and how touches find
 * pieces. In the orthographic mode the size grows in fixed steps until the pieces project inside
 * the reserved part of the screen; in the perspective mode the camera's distance is set instead.
 * The starting size matters, so several tests set it themselves before the framing runs or call
 * SetUpDotsCam again by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/CameraSetup.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "board/ConstantsGame.h"
#include "tests/board/BoardFixture.h"

class CameraSetupTest : public BoardFixture {
 protected:
  engine::Camera& camera() { return *board().MainCamera()->GetComponent<engine::Camera>(); }
  CameraSetup& setup() { return *board().MainCamera()->GetComponent<CameraSetup>(); }
  // Builds with the camera's starting orthographic size.
  void BuildWithSize(const LevelInfo& info, float size) {
    // The size must be set between the build and the first step, because the framing in that step
    // starts from whatever size it finds.
    Build(info, false);
    camera().orthographicSize = size;
    Step(1);
  }
  bool Inside(engine::Vector3 world) {
    engine::Vector3 p = camera().WorldToScreenPoint(world);
    return p.x > 0 && p.x < engine::Screen::width() / 1.15f && p.y > 0 && p.y < engine::Screen::height() / 1.45f;
  }
  bool AllPiecesInside() {
    bool all = true;
    board().BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& p) {
      if (p) all = all && Inside(p->transform().position());
    });
    return all;
  }
};

TEST_F(CameraSetupTest, OrthographicFramingGrowsInStepsUntilEveryPieceFits) {
  for (auto [w, h] : {std::pair{9, 9}, std::pair{7, 9}, std::pair{5, 5}, std::pair{9, 4}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    BuildWithSize(Uniform(w, h, PlayerType::PlayerBlue), 1.f);
    EXPECT_TRUE(camera().orthographic);
    EXPECT_FLOAT_EQ(camera().fieldOfView, 7);
    EXPECT_TRUE(AllPiecesInside());
    float fitted = camera().orthographicSize;
    // Proves that fitting really took place; a board that already fitted at size 1 would make the
    // check below meaningless.
    EXPECT_GT(fitted, 1.f);
    // The fitting stops at the first size that holds the board.
    camera().orthographicSize = fitted - CameraSetup::kFitStep;
    EXPECT_FALSE(AllPiecesInside());
    // The board is seen the right way round: x to the right, z up the screen.
    engine::Vector3 low = camera().WorldToScreenPoint(board().CellCenter(0, 0));
    engine::Vector3 high = camera().WorldToScreenPoint(board().CellCenter(w - 1, h - 1));
    EXPECT_LT(low.x, high.x);
    EXPECT_LT(low.y, high.y);
    Restart();
  }
}

TEST_F(CameraSetupTest, EachRefitStepAddsTwoTenths) {
  Build(Uniform(6, 6, PlayerType::PlayerBlue), false);
  Step(1);
  camera().orthographicSize = 0.5f;
  // The return value is the number of steps taken, so the final size can be predicted: 10 steps
  // from 0.5 would give 0.5 + 0.2 * 10 = 2.5. The tolerance absorbs the rounding of repeated float
  // additions.
  int steps = setup().SetUpDotsCam(6, 6, &camera());
  EXPECT_GT(steps, 0);
  EXPECT_NEAR(camera().orthographicSize, 0.5f + 0.2f * steps, 1e-4f);
}

TEST_F(CameraSetupTest, BoardThatAlreadyFitsKeepsTheSceneSize) {
  // Fitting only ever enlarges the view. A size of 30 is more than this board needs, and it is not
  // reduced.
  BuildWithSize(Uniform(6, 6, PlayerType::PlayerBlue), 30.f);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 30.f);
}

TEST_F(CameraSetupTest, FittingGivesUpOnAViewThatCanNeverHoldThePieces) {
  BuildWithSize(Uniform(3, 3, PlayerType::PlayerBlue), 1.f);
  // No size reachable in kMaxFitSteps can show a piece this far out, so the step limit is what
  // ends the loop. The camera keeps the size it had reached and the failure is logged.
  Piece(1, 1)->transform().SetPosition({1e9f, 0, 0});
  camera().orthographicSize = 1.f;
  EXPECT_EQ(setup().SetUpDotsCam(3, 3, &camera()), CameraSetup::kMaxFitSteps);
  EXPECT_TRUE(engine::Log::Contains("could not frame every piece"));
  EXPECT_NEAR(camera().orthographicSize, 1.f + 0.2f * CameraSetup::kMaxFitSteps, 0.05f);
}

TEST_F(CameraSetupTest, PerspectiveCameraMovesAlongItsLineToTheOrigin) {
  // Selects the perspective camera and has to be set before Build, as framing happens while the
  // board starts.
  ABTestManager::DotsConfig.DotsLevels = false;
  struct Case {
    int w, h;
    float grid;
  };
  for (Case c : {Case{5, 5, 20}, Case{9, 7, 44}, Case{6, 8, 38}}) {
    Build(Uniform(c.w, c.h, PlayerType::PlayerBlue));
    // Half the field of view in radians: degrees * pi / 180, divided by 2.
    float halfFov = camera().fieldOfView * 3.14159265f / 360.f;
    // The distance at which 3.5 units on either side of the centre just fill the width. Half the
    // visible width at distance d is d * tan(halfFov) * aspect, solved here for d.
    float byScreen = 3.5f / camera().aspect() / std::tan(halfFov);
    EXPECT_FALSE(camera().orthographic);
    // The larger distance wins. With an aspect of 0.5 and a half angle of 30 degrees the screen
    // would ask for about 12.1, so a 5 x 5 board would stay at its own 20.
    EXPECT_NEAR(board().MainCamera()->transform().position().y, std::max(c.grid, byScreen), 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(board().MainCamera()->transform().position().x, 0, 1e-4f);
    Restart();
  }
}

TEST_F(CameraSetupTest, BackgroundFollowsTheMainTrackThenTheSagaLevel) {
  struct Case {
    int dots, level, index;
  };
  // Palette of 4, last main-track level 1135.
  for (Case c : {Case{0, 0, 3}, Case{9, 50, 3}, Case{10, 0, 1}, Case{35, 0, 2}, Case{84, 0, 3}, Case{110, 0, 1},
                 Case{1135, 111, 3}, Case{1135, 112, 1}, Case{1200, 142, 2}, Case{1200, 204, 0}}) {
    EXPECT_EQ(CameraSetup::BackgroundIndex(c.dots, c.level, 1135, 4), c.index) << c.dots << " " << c.level;
  }
  Build(Uniform(2, 2, PlayerType::PlayerBlue));
  EXPECT_EQ(camera().backgroundColor, setup().colors.back());
}

TEST_F(CameraSetupTest, TouchRayThroughACellPicksItsPieceOnTheBallLayer) {
  Build(Uniform(7, 9, PlayerType::PlayerBlue));
  for (auto [x, z] : {std::pair{0, 0}, std::pair{6, 8}, std::pair{3, 4}, std::pair{5, 1}}) {
    // Goes to the screen and back: the cell centre is projected to a point and the ray is cast
    // from that point, so a mismatch between the two conversions would pick a neighbour.
    engine::Vector3 screen = camera().WorldToScreenPoint(board().CellCenter(x, z));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(camera().ScreenPointToRay(screen), hit, engine::Physics::Infinity,
                                         ConstantsGame::BallLayerMask));
    // The collider may sit on a child of the piece, so the component is looked up through the
    // parents.
    BallManager* picked = hit.gameObject()->GetComponentInParent<BallManager>();
    EXPECT_EQ(picked, Piece(x, z));
  }
  // A point between the board and the screen edge hits nothing.
  engine::RaycastHit miss;
  engine::Vector3 outside = camera().WorldToScreenPoint(board().CellCenter(0, 0) + engine::Vector3{-1.5f, 0, 0});
  EXPECT_FALSE(engine::Physics::Raycast(camera().ScreenPointToRay(outside), miss, engine::Physics::Infinity,
                                        ConstantsGame::BallLayerMask));
}
