#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "elements/GB_HpBall.h"
#include "elements/HPBall.h"
#include "engine/util/Random.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using PC = PlayerColor;
}  // namespace

class PaintBallsTest : public ElementFixture {
 protected:
  GB_HpBall& paint() { return *layers().Element<GB_HpBall>(); }
  // The rows with a blue paint ball of the given points at (x, z); the level stays open.
  static LevelInfo Level(const std::vector<std::string>& rows, int x, int z, int points, PC color = PC::Blue) {
    LevelInfo info = Drawn(rows, {PT::PlayerGreen});
    Put(info, PT::PaintBall, color, x, z, points);
    info.Boxes = 10;
    return info;
  }
  std::pair<int, int> Where(const BallManager* piece) {
    for (int x = 0; x < board().GridXSize(); ++x) {
      for (int z = 0; z < board().GridZSize(); ++z) {
        if (Piece(x, z) == piece) return {x, z};
      }
    }
    return {-1, -1};
  }
};

// A link of four through a paint ball of five takes four points; the hit ball sits out the
// turn's attack, and attacks after the next turn.
TEST_F(PaintBallsTest, ALinkTakesItsLengthInPointsAndAHitBallSkipsThatTurnsAttack) {
  //  G G G Y
  //  X X X X
  //  H R R R
  BuildSettled(Level({"GGGY", "XXXX", "?RRR"}, 0, 0, 5, PC::Red));
  engine::Ref<BallManager> ball = Piece(0, 0);
  ASSERT_EQ(ball->CurBallType, PT::PaintBall);
  EXPECT_EQ(ball->ballValueAmount, 5);
  Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->ballValueAmount, 1);
  EXPECT_EQ(Piece(0, 0), ball.Get()) << "hit this turn: it did not eat";
  EXPECT_FALSE(ball->GetComponent<HPBall>()->gotHit) << "the attack step cleared the mark";
  Drag({{0, 2}, {1, 2}, {2, 2}});
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->ballValueAmount, 2) << "it ate after the next turn";
  EXPECT_EQ(Where(ball.Get()), std::make_pair(1, 0)) << "its only edible neighbour";
  EXPECT_EQ(KindAt(0, 0), PT::PlayerRed) << "a piece of its colour in the cell it left";
  EXPECT_EQ(ball->GetComponent<HPBall>()->labelHolder->transform().parent(), &ball->transform());
}

// The grid holds the paint ball in the eaten cell at once, the eaten piece goes one second
// later without its removal, the target is drawn among the edible side neighbours.
TEST_F(PaintBallsTest, AnAttackTakesARandomEdibleNeighboursCellAtOnceAndCompletesAfterOneSecond) {
  //  X R X
  //  X H X
  //  X P X
  std::set<std::pair<int, int>> targets;
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    BuildSettled(Level({"XRX", "X?X", "XPX"}, 1, 1, 3));
    engine::Random::InitState(seed);
    engine::Ref<BallManager> ball = Piece(1, 1), above = Piece(1, 2), below = Piece(1, 0);
    LevelData before = goal().levelData;
    ASSERT_TRUE(paint().AllHpBallsAttackV2());
    std::pair<int, int> at = Where(ball.Get());
    targets.insert(at);
    ASSERT_TRUE(at == std::make_pair(1, 2) || at == std::make_pair(1, 0));
    engine::Ref<BallManager> eaten = at.second == 2 ? above : below;
    ASSERT_TRUE(eaten) << "still there during the move";
    EXPECT_EQ(KindAt(1, 1), PT::PlayerBlue) << "the new piece holds the old cell at once";
    EXPECT_EQ(ball->ballValueAmount, 3);
    EXPECT_FALSE(paint().PhaseDone(0));
    StepSeconds(0.99);
    EXPECT_TRUE(eaten);
    EXPECT_FALSE(paint().PhaseDone(0));
    StepSeconds(0.02);
    EXPECT_FALSE(eaten);
    EXPECT_TRUE(paint().PhaseDone(0));
    EXPECT_EQ(ball->ballValueAmount, 4);
    EXPECT_EQ(ball->GetGridPos(), (GridPos{at.first, at.second}));
    EXPECT_EQ(ball->transform().parent(), &board().BallContainersArr().at(at.first, at.second)->transform());
    EXPECT_EQ(Piece(1, 1)->transform().localScale().x, 1.f);
    EXPECT_EQ(goal().levelData[GoalId::r_Balls], before[GoalId::r_Balls]) << "an eaten piece lowers no goal";
    EXPECT_EQ(goal().levelData[GoalId::p_Balls], before[GoalId::p_Balls]);
    EXPECT_EQ(goal().levelData[GoalId::Any_Balls], before[GoalId::Any_Balls]);
  }
  EXPECT_EQ(targets.size(), 2u) << "either neighbour is drawn";
}

// The eaten piece is off the board during the move: a hit on it must not empty the paint
// ball's slot, lower a goal or reach its cell.
TEST_F(PaintBallsTest, AHitOnThePieceBeingEatenIsRefused) {
  BuildSettled(Level({"XXX", "XRX", "X?X"}, 1, 0, 2));
  engine::Ref<BallManager> ball = Piece(1, 0), eaten = Piece(1, 1);
  LevelData before = goal().levelData;
  ASSERT_TRUE(paint().AllHpBallsAttackV2());
  ASSERT_EQ(Piece(1, 1), ball.Get());
  StepSeconds(0.3);
  board().Blast()->DamageBall(eaten.Get(), 0, false, 1);
  board().Blast()->DestroyBallNow(eaten.Get());
  Step(2);
  EXPECT_EQ(Piece(1, 1), ball.Get());
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], before[GoalId::r_Balls]);
  EXPECT_EQ(goal().levelData[GoalId::Any_Balls], before[GoalId::Any_Balls]);
  EXPECT_EQ(goal().levelData[GoalId::Boxes], before[GoalId::Boxes]) << "its neighbours were not hit";
  StepSeconds(1);
  EXPECT_FALSE(eaten);
  ASSERT_TRUE(ball);
  EXPECT_EQ(Piece(1, 1), ball.Get());
  EXPECT_EQ(ball->ballValueAmount, 3);
}

TEST_F(PaintBallsTest, APaintBallWithNothingEdibleBesideItDoesNotAttack) {
  LevelInfo info = Level({"XWX", "?H?", "X.X"}, 0, 1, 2);
  Put(info, PT::PaintBall, PC::Red, 2, 1, 2);
  BuildSettled(info);
  EXPECT_FALSE(paint().AllHpBallsAttackV2());
  EXPECT_TRUE(paint().PhaseDone(0));
  EXPECT_EQ(Piece(0, 1)->ballValueAmount, 2);
}

// Moving right it is met again further along the scan: one attack per step.
TEST_F(PaintBallsTest, APaintBallThatMovedAlongTheScanAttacksOncePerStep) {
  BuildSettled(Level({"?RR"}, 0, 0, 1));
  engine::Ref<BallManager> ball = Piece(0, 0);
  ASSERT_TRUE(paint().AllHpBallsAttackV2());
  StepSeconds(1.1);
  EXPECT_EQ(Where(ball.Get()), std::make_pair(1, 0));
  EXPECT_EQ(ball->ballValueAmount, 2);
  EXPECT_EQ(KindAt(2, 0), PT::PlayerRed);
}

TEST_F(PaintBallsTest, EatingAPearlLowersThePearlsOnTheBoardButNotThePearlGoal) {
  // Above a box, the pearl is not at the bottom of its column.
  LevelInfo info = Level({"??X", "XXX"}, 1, 1, 1);
  Put(info, PT::Pearl, PC::Original, 0, 1);
  info.SpecialItem = 3;
  BuildSettled(info);
  goal().specialItemsOnBoard = 1;
  int pearls = goal().levelData[GoalId::SpecialItems];
  ASSERT_TRUE(paint().AllHpBallsAttackV2());
  StepSeconds(1.1);
  EXPECT_EQ(KindAt(0, 1), PT::PaintBall);
  EXPECT_EQ(goal().specialItemsOnBoard, 0);
  EXPECT_EQ(goal().levelData[GoalId::SpecialItems], pearls);
}

// The older sequence: the step answers nothing and each move holds the done state until it ends.
TEST_F(PaintBallsTest, InTheOlderSequenceTheMoveHoldsTheDoneStateUntilItEnds) {
  ABTestManager::GamePlayMechanics.NewMechanicsSequence = false;
  BuildSettled(Level({"?RX"}, 0, 0, 1));
  engine::Ref<BallManager> ball = Piece(0, 0);
  EXPECT_FALSE(paint().AllHpBallsAttack());
  EXPECT_FALSE(paint().PhaseDone(0));
  StepSeconds(1.01);
  EXPECT_TRUE(paint().PhaseDone(0));
  EXPECT_EQ(Where(ball.Get()), std::make_pair(1, 0));
}
