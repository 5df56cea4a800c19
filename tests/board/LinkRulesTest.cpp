/*
 * Checks the point-list helpers on plain coordinates, then plays touches on a built board and
 * reads back which pieces the link holds. A gesture is a drag that keeps the finger down when its
 * last argument is false, then moves of one frame each, then a release before another gesture
 * starts. Cells are written (x, z) from the bottom-left corner, so the last string of a drawn
 * board is z = 0. Shape switches and booster flags are set before the drag that depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardTouch.h"
#include "board/GameBoardTurn.h"
#include "board/UtilsMath.h"
#include "data/ABTestManager.h"
#include "level/Powerups.h"
#include "board/TouchMarkersManager.h"
#include "tests/board/TurnFixture.h"

using engine::Vector2;

struct ShapeCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters and
  // digits.
  const char* name;
  std::vector<Vector2> points;
  bool rectangle;     // IsRectanglePoints
  bool anyRectangle;  // IsAnyRectanglePoints
  bool three;         // IsThreePoints
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// All three recognisers run on each case, so a shape accepted by the wrong one fails as surely as
// one that is missed.
TEST_P(ShapeTest, RecognisesItsShape) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(UtilsMath::IsRectanglePoints(c.points), c.rectangle);
  EXPECT_EQ(UtilsMath::IsAnyRectanglePoints(c.points), c.anyRectangle);
  EXPECT_EQ(UtilsMath::IsThreePoints(c.points), c.three);
}

// The six-point loop and the zigzag hold the same points in a different order and expect the same
// answers, so order must not matter there. The diamond has no side along an axis, which only the
// second recogniser accepts. A square with its start listed again has five points and is refused
// by all three.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, true, false},
        ShapeCase{"LoopAroundThreeByTwo", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}, true, false, false},
        ShapeCase{"ZigZagWithRectangleCorners", {{0, 0}, {0, 1}, {1, 0}, {2, 1}, {2, 0}, {1, 1}}, true, false, false},
        ShapeCase{"LOfFour", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, false, false, false},
        ShapeCase{"Diamond", {{1, 0}, {2, 1}, {1, 2}, {0, 1}}, false, true, false},
        ShapeCase{"Triangle", {{0, 0}, {1, 0}, {1, 1}}, false, false, true},
        ShapeCase{"OddCount", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, false, false, false},
        ShapeCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {0, 0}}, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(UtilsMathTest, UnusedHelpersKeepTheirArithmetic) {
  EXPECT_EQ(UtilsMath::RangeMapInt(5, 0, 10, 0, 3), 1);  // truncates 1.5
  EXPECT_FLOAT_EQ(UtilsMath::RangeMapFloat(5, 0, 10, 0, 3), 1.5f);
  // 5 is 3 + 2, each axis rounded away from zero before adding; rounding the sum 2.7 + 1.2 = 3.9
  // would give 4.
  EXPECT_EQ(UtilsMath::Distance({0, 0}, {2.7f, -1.2f}), 5);
  EXPECT_TRUE(UtilsMath::LookForSquare({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 4));
  EXPECT_FALSE(UtilsMath::LookForSquare({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 5));
  // Two wide and one high: a rectangle with unequal sides does not count as a square.
  EXPECT_FALSE(UtilsMath::Check4PointsSquare({0, 0}, {2, 0}, {0, 1}, {2, 1}));
}

namespace {

// Reds to link, other colours around them.
const std::vector<std::string> kLinkBoard = {
    "BGYBG",
    "RBRBY",
    "RRGRB",
    "RRRRG",
};

}  // namespace

class LinkRulesTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // The board holds nine reds and refills blue, so a goal of 50 keeps a link from winning the
    // level in the middle of a test.
    LevelInfo info = Drawn(kLinkBoard, {PlayerType::PlayerBlue}, 10);
    info.r_Balls = 50;
    BuildSettled(info);
  }
  // The link as "x,z" strings in the order the pieces were joined. A piece that no longer exists
  // shows as "-" instead of being skipped, so the entry count still matches the list.
  std::vector<std::string> Link() {
    std::vector<std::string> out;
    for (const auto& ref : board().Blast()->Link().TouchedBallMgrsList) {
      out.push_back(ref ? std::to_string(ref->GridX) + "," + std::to_string(ref->GridZ) : "-");
    }
    return out;
  }
  // Steps one frame so that the board has handled the move before the caller looks at the link.
  // Fractions put the finger between cells.
  void Move(float x, float z) {
    engine::Input::TouchMove(ScreenAt(x, z));
    Step(1);
  }
};

TEST_F(LinkRulesTest, SkippedCellIsIgnoredUntilTheFingerIsNextToTheLastPieceAgain) {
  Drag({{0, 2}}, false);
  Move(2, 2);  // red, but (1, 2) between them was skipped
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,2"}));
  Move(1, 1);  // a diagonal step
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,2", "1,1"}));
  Move(2, 2);  // now next to the last piece
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,2", "1,1", "2,2"}));
  Move(3, 3);  // blue: another colour never links
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 3u);
}

// The cut keeps the piece under the finger: back on the third of four leaves three, back on the
// first leaves one. A link of one is too short to play, so the release leaves all 10 moves.
TEST_F(LinkRulesTest, DraggingBackCutsTheLinkToThePieceUnderTheFinger) {
  Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 4u);
  Move(2, 0);
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0", "1,0", "2,0"}));
  EXPECT_EQ(board().Blast()->Link().selectedBalls, 3);
  Move(0, 0);
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0"}));
  Release({0, 0});
  EXPECT_EQ(goal().levelData.moves, 10);
}

TEST_F(LinkRulesTest, ClosedSquareAddsTheStartAgainAndReopensWhenTheFingerGoesBack) {
  Drag({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, false);
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0", "1,0", "1,1", "0,1", "0,0"}));
  EXPECT_TRUE(board().Blast()->Link().isSquareSelected);
  // Every red pulses while the loop is closed.
  EXPECT_TRUE(Piece(2, 2)->shakeTween && Piece(2, 2)->shakeTween->IsPlaying());
  // (1, 2) is blue, while (2, 2) above pulses although it is red and not in the link.
  EXPECT_FALSE(Piece(1, 2)->shakeTween && Piece(1, 2)->shakeTween->IsPlaying());
  Move(2, 0);  // a new piece adds nothing
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 5u);
  // (0, 0) is both the first and the last entry here; treating this as a drag back to the first
  // would cut the link to one piece.
  Move(0, 0);  // resting on the closing piece keeps the loop
  EXPECT_TRUE(board().Blast()->Link().isSquareSelected);
  Move(1, 1);  // back onto the third piece
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0", "1,0", "1,1"}));
  EXPECT_FALSE(board().Blast()->Link().isSquareSelected);
}

TEST_F(LinkRulesTest, TriangleClosesOnlyWithItsSwitch) {
  // Off comes first because its release plays nothing and leaves the same reds in place for the
  // second pass.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    ABTestManager::GamePlayConfig.ThreeShape = on;
    Drag({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, false);
    // A closed triangle raises the same flag as a closed diamond.
    EXPECT_EQ(board().GBLayer()->Boosters()->isDiamond, on);
    // On, the start is added again: 3 + 1 = 4. Off, coming back to the start is an ordinary drag
    // back, which leaves only the first piece.
    EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), on ? 4u : 1u);
    // A new gesture starts clean.
    Release({0, 0});
    Step(1);
  }
}

TEST_F(LinkRulesTest, BoosterArmedPlacesInsteadOfLinkingOnPiecesThatTakeBoosters) {
  Powerups* bar = Powerups::Instance();
  bar->isOn = bar->isBoom = true;
  Drag({{0, 0}, {1, 0}}, false);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  // The target stays the piece touched first, even though the finger has moved on to (1, 0).
  EXPECT_EQ(board().Blast()->Link().firstBall.Get(), Piece(0, 0));
  Release({1, 0});
  // The bomb holds touches until the pass its blast starts is over.
  EXPECT_TRUE(board().Turn()->State().stopTouches);
  EXPECT_TRUE(Settle());
  Piece(3, 0)->CanPlaceBoostersOnIt = false;
  Drag({{3, 0}, {2, 0}}, false);
  EXPECT_EQ(Link(), (std::vector<std::string>{"3,0", "2,0"}));
}

// The cloud belongs to the cell, not the piece. Both covered cells hold reds next to (0, 0), so
// colour and distance alone would have let them join.
TEST_F(LinkRulesTest, CloudCoveredPiecesNeitherStartNorJoinALink) {
  board().ContainerGrids().at(1, 0)->cloud = true;
  board().ContainerGrids().at(0, 1)->cloud = true;
  Drag({{1, 0}}, false);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  Release({1, 0});
  Drag({{0, 0}, {1, 0}, {0, 1}}, false);
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0"}));
}

TEST_F(LinkRulesTest, TouchAfterTheGoalsAreDoneWinsAtOnceAndLinksNothing) {
  // The counter is emptied directly and no turn runs, so the level is still undecided until the
  // touch arrives.
  goal().levelData[GoalId::r_Balls] = 0;
  Drag({{0, 0}, {1, 0}}, false);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  EXPECT_EQ(State(), GameState::LevelComplete);
}

TEST_F(LinkRulesTest, FingerBeyondTheNextCellLinksTheFirstPieceItsSegmentCrosses) {
  Drag({{0, 0}}, false);
  // Between (1, 0) and (2, 0): no pick. The segment drawn last frame decides on the next move.
  Move(1.5f, 0);
  // The first move only draws the segment from (0, 0); this one reads it and finds (1, 0) on the
  // way.
  Move(1.5f, 0);
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0", "1,0"}));
  EXPECT_TRUE(engine::Log::Contains("smart link"));
}

TEST_F(LinkRulesTest, FingerBetweenPiecesWithinOneCellAddsNothing) {
  Drag({{0, 0}}, false);
  Move(0.5f, 0);
  Move(0.5f, 0);
  EXPECT_EQ(Link(), (std::vector<std::string>{"0,0"}));
  engine::GameObject* segment = TouchMarkersManager::Instance()->ActiveLink.Get();
  ASSERT_NE(segment, nullptr);
  // The segment's z scale is its length in cells, here the half cell from the piece to the finger.
  EXPECT_NEAR(segment->transform().localScale().z, 0.5f, 1e-4f);
}

TEST_F(LinkRulesTest, SegmentToAFarFingerStopsAtOnePointFourTowardIt) {
  // The finger ends on the blue at (0, 3). The tip is measured from (0, 0), so the red at (0, 1)
  // that the segment passes must not have joined the link.
  Drag({{0, 0}}, false);
  Move(0, 3);
  Move(0, 3);
  engine::GameObject* segment = TouchMarkersManager::Instance()->ActiveLink.Get();
  ASSERT_NE(segment, nullptr);
  EXPECT_NEAR(segment->transform().localScale().z, 1.4f, 1e-4f);
  // Turned up the board: its far end lies 1.4 above the piece.
  engine::Vector3 tip = segment->transform().TransformPoint({0, 0, 1});
  // The segment's local z = 1 is its far end, so scale and rotation are checked together against
  // the start cell's centre.
  engine::Vector3 from = board().CellCenter(0, 0);
  EXPECT_NEAR(tip.x, from.x, 1e-3f);
  EXPECT_NEAR(tip.z, from.z + 1.4f, 1e-3f);
}

// The six cells of a 3 x 2 block of reds, and a rotated square of greens around a blue.
TEST_F(TurnFixture, RingOfSixIsASquareAndARotatedSquareOnlyADiamond) {
  LevelInfo info = Drawn({"BGBGB",  //
                          "GBGBG",  //
                          "RRRGY",  //
                          "RRRGB"},
                         {PlayerType::PlayerBlue}, 10);
  info.r_Balls = 50;
  BuildSettled(info);
  // Six cells and the start again make seven entries.
  Drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}}, false);
  EXPECT_TRUE(board().Blast()->Link().isSquareSelected);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 7u);
  engine::Input::TouchMove(ScreenAt(1, 0));  // back onto the second piece: open, two left
  Step(1);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 2u);
  Release({1, 0});
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    ABTestManager::GamePlayConfig.DiamondShape = on;
    // The greens touch only at their corners, so each step of this loop is diagonal.
    Drag({{3, 1}, {4, 2}, {3, 3}, {2, 2}, {3, 1}}, false);
    EXPECT_FALSE(board().Blast()->Link().isSquareSelected);
    EXPECT_EQ(board().GBLayer()->Boosters()->isDiamond, on);
    EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), on ? 5u : 1u);
    // Ends the one-piece link so that the next pass begins with a new touch on an unchanged board.
    if (!on) Release({3, 1});
  }
}

TEST_F(LinkRulesTest, LinkedPiecesPulseAndOneCutFromTheLinkStopsAtOnce) {
  // An empty cell or a piece without a tween counts as not pulsing, so a false result alone does
  // not show that the tween was dropped; the last check of the test does.
  auto pulsing = [&](int x, int z) {
    const BallManager* p = Piece(x, z);
    return p && p->animTween && p->animTween->IsPlaying();
  };
  Drag({{0, 0}, {1, 0}, {2, 0}}, false);
  EXPECT_TRUE(pulsing(0, 0));
  EXPECT_TRUE(pulsing(2, 0));
  EXPECT_FALSE(pulsing(3, 0));
  Move(1, 0);
  EXPECT_TRUE(pulsing(1, 0));
  EXPECT_FALSE(pulsing(2, 0));
  EXPECT_FALSE(Piece(2, 0)->animTween) << "the pulse is dropped, not only paused";
}
