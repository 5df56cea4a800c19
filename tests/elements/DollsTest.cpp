/*
 * Tests doll pieces on a small board driven by a simulated clock: the colours of their shells,
 * hits that open them, the burst of open dolls, the moves and the idle hop. A test settles the
 * board, puts dolls on it, then hits a piece through the board's blast code or calls a phase
 * method and steps until PhaseDone. The phase methods return whether anything started, which is
 * checked apart from the timing. Pieces are held in engine::Ref, which reads as false once the
 * piece is destroyed, so a test can ask for it after a burst.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "elements/Beetle.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Owl.h"
#include "elements/Owl.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using PC = PlayerColor;
}  // namespace

class DollsTest : public ElementFixture {
 protected:
  GB_Beetles& dolls() { return *layers().Element<GB_Beetles>(); }
  // Gives null for an empty cell, so a test can assert on the result before it reads the doll.
  Beetle* Doll(BallManager* p) { return p ? p->GetComponent<Beetle>() : nullptr; }
  void Hit(BallManager* p) {
    board().Blast()->DamageBall(p, 0, false, 1);
    Step(2);
  }
  // A settled 4x4 board of colour pieces, then dolls put on cells facing the given ways.
  void BoardWithDolls(const std::vector<std::tuple<int, int, PlayerDirection>>& at) {
    // Each row is the one above shifted by one, so equal colours touch only at corners and no
    // side-by-side pair exists before the dolls are put in.
    BuildSettled(Drawn({"RGBY", "GBYR", "BYRG", "YRGB"}, {PT::PlayerRed, PT::PlayerGreen, PT::PlayerBlue}));
    goal().levelData[GoalId::Bugs] = 10;
    // Place takes only a kind and a cell, so the direction is written afterwards, before any move
    // phase reads it.
    for (auto [x, z, d] : at) Place(PT::Doll, x, z)->CurBallDirection = d;
  }
};

TEST_F(DollsTest, ShellColoursFollowTheLevelsColours) {
  // The draw is random, so one round proves little: with two colours, a draw that ignored the
  // previous shell would still pass half the time.
  for (int i = 0; i < 50; ++i) {
    // One colour: three shells of it.
    EXPECT_EQ(GB_Beetles::DrawShellColor({PT::PlayerRed}, PC::Red), PC::Red);
    // Two colours: never the previous shell's.
    EXPECT_EQ(GB_Beetles::DrawShellColor({PT::PlayerRed, PT::PlayerBlue}, PC::Red), PC::Blue);
    // One colour and jokers: no other colour exists, so the redraw stops on the same one.
    EXPECT_EQ(GB_Beetles::DrawShellColor({PT::PlayerGreen, PT::Joker}, PC::Green), PC::Green);
  }
  EXPECT_EQ(GB_Beetles::DrawShellColor({PT::Joker}, PC::Original), PC::Blue) << "no plain colour: a safe default";
  LevelInfo info = Drawn({"DDD", "DDD", "RRR"}, {PT::PlayerRed, PT::PlayerGreen, PT::PlayerYellow});
  BuildSettled(info);
  // Rows are drawn from the top down, so the dolls fill z 1 and 2 and the red row is z 0.
  for (int x = 0; x < 3; ++x) {
    for (int z = 1; z < 3; ++z) {
      Beetle* d = Doll(Piece(x, z));
      ASSERT_NE(d, nullptr);
      // Only shells next to each other must differ; the first and the third may match, as in red,
      // green, red.
      EXPECT_NE(d->firstColor, d->secondColor);
      EXPECT_NE(d->secondColor, d->thirdColor);
      EXPECT_EQ(Piece(x, z)->CurBallColor, d->firstColor);
      EXPECT_EQ(Piece(x, z)->CurBallDirection, PlayerDirection::Down);
    }
  }
}

TEST_F(DollsTest, EachHitOpensOneShellAndTheFourthChangesNothing) {
  BoardWithDolls({{1, 1, PlayerDirection::Down}});
  engine::Ref<BallManager> doll = Piece(1, 1);
  Beetle* d = Doll(doll.Get());
  ASSERT_NE(d, nullptr);
  struct Stage {
    int stage;
    PC color;
  };
  // The colours are read before the first hit. The hits lead through stages 2, 3 and 4, and the
  // fourth finds the doll fully open, so stage and colour stay as they are.
  const Stage after[] = {{2, d->secondColor}, {3, d->thirdColor}, {4, PC::Original}, {4, PC::Original}};
  for (const Stage& s : after) {
    Hit(doll.Get());
    // d is a raw pointer into the doll, so the doll must still exist before the next lines read
    // it.
    ASSERT_TRUE(doll) << "a doll survives its hits until it bursts";
    EXPECT_EQ(d->currentStage, s.stage);
    EXPECT_EQ(doll->CurBallColor, s.color);
    EXPECT_TRUE(d->gotHit);
  }
}

TEST_F(DollsTest, ALinkedDollTakesAHitAndStays) {
  LevelInfo info = Drawn({"GBYPB", "PYBGY", "YBGYP", "GPYBG", "RRDGY"}, {PT::PlayerGreen, PT::PlayerBlue});
  info.r_Balls = 10;  // a goal left, so the level is still played
  BuildSettled(info);
  engine::Ref<BallManager> doll = Piece(2, 0);
  // Its outer shell is of a link colour on this board: link it with the red pieces.
  doll->CurBallColor = PC::Red;
  // The second shell's colour is otherwise drawn at random; fixing it to blue gives the test a
  // known colour to expect once the red shell opens.
  Doll(doll.Get())->secondColor = PC::Blue;
  Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(doll);
  EXPECT_EQ(Doll(doll.Get())->currentStage, 2);
  EXPECT_EQ(doll->CurBallColor, PC::Blue);
}

TEST_F(DollsTest, OpenDollsBurstHittingTheirEightNeighboursButWalls) {
  //  z2  D R R R     a closed doll diagonal to the left one
  //  z1  W D D R     two open dolls side by side
  //  z0  R R R R
  BoardWithDolls({{1, 1, PlayerDirection::Down}, {2, 1, PlayerDirection::Down}, {0, 2, PlayerDirection::Down}});
  engine::Ref<BallManager> a = Piece(1, 1), b = Piece(2, 1), closed = Piece(0, 2);
  engine::Ref<BallManager> wall = Place(PT::Wall, 0, 1);
  engine::Ref<BallManager> corner = Piece(3, 2), far = Piece(3, 3);
  // Stage 4 is set directly instead of by three hits, which keeps the neighbours and the goal
  // untouched until the burst.
  for (BallManager* d : {a.Get(), b.Get()}) Doll(d)->currentStage = 4;
  const int before = goal().levelData[GoalId::Bugs];
  const double t0 = Now();
  EXPECT_TRUE(dolls().BlastAllReadyBugs());
  double gone = TimeWhen([&] { return !a && !b; }, 1);
  EXPECT_NEAR(gone - t0, 0.01, 0.006);
  // The two open dolls are in each other's reach, yet each counts once: the goal falls from 10 to
  // 8.
  EXPECT_EQ(goal().levelData[GoalId::Bugs], before - 2);
  EXPECT_FALSE(corner) << "diagonal to the right doll";
  // The piece at (3, 3) is two rows above the right doll, just outside the eight cells a burst
  // reaches.
  EXPECT_TRUE(far);
  ASSERT_TRUE(wall);
  ASSERT_TRUE(closed);
  EXPECT_EQ(Doll(closed.Get())->currentStage, 2) << "diagonal to the left doll only";
  // The phase outlasts the burst: the dolls are gone after about 0.01 s, but PhaseDone waits until
  // kBlastDone, measured from the same start.
  double done = TimeWhen([&] { return dolls().PhaseDone(GB_Beetles::kBlastPhase); }, 1);
  EXPECT_NEAR(done - t0, GB_Beetles::kBlastDone, 0.006);
  EXPECT_FALSE(dolls().BlastAllReadyBugs()) << "nothing left open";
}

TEST_F(DollsTest, TwoDollsFacingEachOtherSwapUnlessOneWasHit) {
  for (bool hit : {false, true}) {
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    BoardWithDolls({{1, 1, PlayerDirection::Right}, {2, 1, PlayerDirection::Left}});
    engine::Ref<BallManager> left = Piece(1, 1), right = Piece(2, 1);
    // A doll that was hit sits out the next move phase. Its mate then has nobody to swap with, so
    // no doll moves and MoveAllBugs returns false.
    if (hit) Doll(right.Get())->gotHit = true;
    const double t0 = Now();
    EXPECT_EQ(dolls().MoveAllBugs(), !hit);
    // The grid changes only when the move ends: the first check is 0.01 s before that moment and
    // the next one 0.01 s after it.
    StepSeconds(GB_Beetles::kDollMove - 0.01);
    EXPECT_EQ(Piece(1, 1), left.Get()) << "not before the doll's move ends";
    StepSeconds(0.02);
    if (!hit) {
      EXPECT_EQ(Piece(2, 1), left.Get());
      EXPECT_EQ(Piece(1, 1), right.Get());
      EXPECT_EQ(left->GridX, 2);
      // The object's name carries the cell as two-digit column and row, so it has to follow the
      // swap together with GridX and the board's array.
      EXPECT_EQ(left->gameObject()->name(), "Ball_02_01");
      double done = TimeWhen([&] { return dolls().PhaseDone(GB_Beetles::kMovePhase); }, 1);
      EXPECT_NEAR(done - t0, GB_Beetles::kMoveDone, 0.006);
      EXPECT_FALSE(Doll(left.Get())->gotMoved) << "flags cleared at the end of the phase";
    } else {
      EXPECT_EQ(Piece(1, 1), left.Get()) << "the hit doll's mate bumps instead";
      EXPECT_EQ(Piece(2, 1), right.Get());
      EXPECT_TRUE(dolls().PhaseDone(GB_Beetles::kMovePhase));
      // The mark of a hit holds a doll back for one move phase only; it is gone once that phase is
      // over.
      EXPECT_FALSE(Doll(right.Get())->gotHit);
    }
  }
}

TEST_F(DollsTest, ADollSwapsWithThePieceAheadAndAnOwlSwappedDownIsReady) {
  BoardWithDolls({{1, 0, PlayerDirection::Up}});
  engine::Ref<BallManager> doll = Piece(1, 0), owl = Place(PT::Owl, 1, 1);
  // The owl starts one row above the bottom and must not be ready yet, or the check after the swap
  // would prove nothing.
  ASSERT_FALSE(owl->GetComponent<Owl>()->readyToBlast);
  EXPECT_TRUE(dolls().MoveAllBugs());
  StepSeconds(GB_Beetles::kDollMove + 0.01);
  EXPECT_EQ(Piece(1, 1), doll.Get());
  EXPECT_EQ(Piece(1, 0), owl.Get());
  EXPECT_TRUE(owl->GetComponent<Owl>()->readyToBlast) << "reported as landed on the bottom row";
}

TEST_F(DollsTest, AtTheEdgeADollBumpsAndTurnsLaterUnderACloudItStays) {
  // Both dolls face an edge of the board, so the cloud alone explains why the second one keeps its
  // direction.
  BoardWithDolls({{1, 3, PlayerDirection::Up}, {2, 0, PlayerDirection::Down}});
  engine::Ref<BallManager> top = Piece(1, 3), clouded = Piece(2, 0);
  Cell(2, 0)->cloud = true;
  // A bump is no move: the call returns false and the phase counts as done at once, while the bump
  // and the turn still play on.
  EXPECT_FALSE(dolls().MoveAllBugs());
  EXPECT_TRUE(dolls().PhaseDone(GB_Beetles::kMovePhase));
  StepSeconds(0.15);
  EXPECT_GT(top->transform().localPosition().z, 0.05f) << "the bump towards the edge";
  // Over many failures the turn 0.55 s later draws every direction.
  std::set<PlayerDirection> seen;
  // Each round waits 0.6 s, longer than the 0.55 s to the turn, and notes the new direction. The
  // doll must face up again before the next MoveAllBugs; otherwise it could swap with a neighbour
  // and leave the edge.
  for (int i = 0; i < 24; ++i) {
    StepSeconds(0.6);
    seen.insert(top->CurBallDirection);
    top->CurBallDirection = PlayerDirection::Up;
    dolls().MoveAllBugs();
  }
  // The directions are random, so three different ones are asked for and a run of unlucky draws
  // does not fail the test.
  EXPECT_GE(seen.size(), 3u);
  EXPECT_EQ(Piece(1, 3), top.Get());
  EXPECT_EQ(clouded->CurBallDirection, PlayerDirection::Down) << "a clouded doll neither moves nor turns";
  EXPECT_EQ(Piece(2, 0), clouded.Get());
}

TEST_F(DollsTest, AnIdleDollHopsEveryFewSecondsButNotWhileTheBoardIsBusy) {
  BoardWithDolls({{1, 1, PlayerDirection::Down}});
  engine::Ref<BallManager> doll = Piece(1, 1);
  engine::GameObject* shell = Doll(doll.Get())->CurrentShell();
  ASSERT_NE(shell, nullptr);
  // The condition never holds, so stepping runs for the full time and the greatest height of the
  // shell is kept, even if it has come down again by the end.
  auto highest = [&](double seconds) {
    float top = 0;
    app().StepUntil([&] {
      top = std::max(top, shell->transform().localPosition().y);
      return false;
    }, seconds);
    return top;
  };
  board().Turn()->StopTouches();
  EXPECT_FLOAT_EQ(highest(4.5), 0) << "no hop while the board is busy";
  board().Turn()->ResumeTouches();
  // 6.5 s is longer than the longest wait of 6 s, so one hop must fall inside it. The limit of 0.2
  // lies below the smallest hop, as a frame may miss the exact top.
  EXPECT_GE(highest(6.5), 0.2f) << "a hop of 0.25 to 0.35 within 4 to 6 s";
}
