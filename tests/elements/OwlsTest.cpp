#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ABTestManager.h"
#include "elements/GB_Owl.h"
#include "elements/Owl.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

// Each case runs under both gravity versions (the column-by-column one and the whole-board one).
class OwlsTest : public ElementFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ElementFixture::SetUp();
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = GetParam();
  }
  GB_Owl& owls() { return *layers().Element<GB_Owl>(); }
  const OwlTimings& t() { return owls().timings; }
  // A settled 5x5 board of colour pieces with an owl on (2, 1) and a box of three layers on
  // (2, 2); the piece under the owl is cleared, so the owl falls to the bottom row.
  engine::Ref<BallManager> OwlLandedUnderBox() {
    LevelInfo info = Drawn({"GBRYG", "BRYGB", "RGXBR", "GBOYG", "YRGRY"}, {PT::PlayerRed, PT::PlayerGreen});
    BuildSettled(info);
    goal().levelData[GoalId::Owls] = 5;
    Piece(2, 2)->playerLayers = 9;
    Remove(2, 0);
    EXPECT_TRUE(app().StepUntil([this] { return KindAt(2, 0) == PT::Owl && board().Gravity()->IsBoardArranged(); }, 3));
    StepSeconds(0.5);
    return Piece(2, 0);
  }
};

TEST_P(OwlsTest, AnOwlLandingOnTheBottomRowIsReadyAndImmune) {
  engine::Ref<BallManager> owl = OwlLandedUnderBox();
  ASSERT_TRUE(owl);
  EXPECT_TRUE(owl->GetComponent<Owl>()->readyToBlast);
  board().Blast()->DamageBall(owl.Get(), 0, false, 1);
  StepSeconds(0.1);
  EXPECT_TRUE(owl) << "a ready owl ignores hits";
}

TEST_P(OwlsTest, TheFlightHitsThePathAndExplodesOnTheFirstBlocker) {
  engine::Ref<BallManager> owl = OwlLandedUnderBox();
  ASSERT_TRUE(owl);
  // The cell between the owl and the box gets a colour piece again.
  engine::Ref<BallManager> path = Place(PT::PlayerRed, 2, 1), box = Piece(2, 2);
  std::vector<engine::Ref<BallManager>> blast = {Piece(1, 2), Piece(3, 2), Piece(1, 3), Piece(2, 3), Piece(3, 3),
                                                 Piece(0, 2), Piece(4, 2), Piece(2, 4)};
  engine::Ref<BallManager> corner = Piece(0, 4), farCorner = Piece(4, 4), bottom = Piece(0, 0);
  const int owlsBefore = goal().levelData[GoalId::Owls];
  const double t0 = Now();
  EXPECT_TRUE(owls().BlastAllReadyOwls());
  EXPECT_TRUE(owl->GetComponent<Owl>()->triggered);
  EXPECT_TRUE(board().Turn()->State().stopArrang);
  EXPECT_EQ(owls().CheckFlightEndPoint(owl.Get()), Cell(2, 1));
  double hit = TimeWhen([&] { return !path; }, 2);
  EXPECT_NEAR(hit - t0, GB_Owl::kTakeOff + t().delayBeforeBallsDestruction, 0.006);
  const double arrival = GB_Owl::kTakeOff + t().delayBeforeflight + t().flightTimePerCell * 1;
  StepSeconds(t0 + arrival + t().delayBeforeExplosion - 0.01 - Now());
  for (const auto& p : blast) EXPECT_TRUE(p) << "not before the explosion";
  // The box lost a layer when the piece under it went (the board's neighbour rule), no more.
  const int layersBefore = box->playerLayers;
  EXPECT_EQ(layersBefore, 8);
  StepSeconds(0.02);
  for (const auto& p : blast) EXPECT_FALSE(p);
  ASSERT_TRUE(box);
  EXPECT_LT(box->playerLayers, layersBefore) << "the blocker itself is hit";
  EXPECT_TRUE(corner && farCorner && bottom);
  double gone = TimeWhen([&] { return !owl; }, 1);
  EXPECT_NEAR(gone - t0, arrival + t().delayBeforeExplosion + 0.01, 0.006);
  EXPECT_EQ(goal().levelData[GoalId::Owls], owlsBefore - 1);
  double released = TimeWhen([&] { return !board().Turn()->State().stopArrang; }, 3);
  EXPECT_NEAR(released - t0, t().finishDelay, 0.006);
  double done = TimeWhen([&] { return owls().PhaseDone(0); }, 1);
  EXPECT_NEAR(done - t0, t().finishDelay + 0.2, 0.006);
}

TEST_P(OwlsTest, ABlockerRightAboveGivesTheShortestFlightAndNoPathHits) {
  engine::Ref<BallManager> owl = OwlLandedUnderBox();
  ASSERT_TRUE(owl);
  // Nothing between: the box comes down onto the cell above the owl.
  Clear(2, 2);
  engine::Ref<BallManager> box = Place(PT::Box, 2, 1), beside = Piece(3, 2);
  box->playerLayers = 3;
  EXPECT_EQ(owls().CheckFlightEndPoint(owl.Get()), Cell(2, 0));
  EXPECT_FLOAT_EQ(owls().FlightTime(Cell(2, 0)), t().minimumFlightTime);
  const double t0 = Now();
  owls().BlastAllReadyOwls();
  const double blastAt = GB_Owl::kTakeOff + t().delayBeforeflight + t().minimumFlightTime + t().delayBeforeExplosion;
  double hit = TimeWhen([&] { return box->playerLayers < 3; }, 2);
  EXPECT_NEAR(hit - t0, blastAt, 0.006);
  EXPECT_FALSE(beside) << "diagonal to the box: in the blast";
}

TEST_P(OwlsTest, WithNothingToStopItTheOwlFliesOffHittingEveryPieceAbove) {
  //  z3  R W R
  //  z2  G J G
  //  z1  B T B
  //  z0  R O R   (the owl is made ready where it stands)
  BuildSettled(Drawn({"RWR", "GJG", "BTB", "ROR"}, {PT::PlayerRed, PT::PlayerGreen}));
  engine::Ref<BallManager> owl = Piece(1, 0);
  ASSERT_EQ(owl->CurBallType, PT::Owl);
  owls().ReachedPoint(owl.Get(), 0);
  std::vector<engine::Ref<BallManager>> column = {Piece(1, 1), Piece(1, 2), Piece(1, 3)};
  engine::Ref<BallManager> side = Piece(0, 3);
  EXPECT_EQ(owls().CheckFlightEndPoint(owl.Get()), Cell(1, 3));
  const double t0 = Now();
  owls().BlastAllReadyOwls();
  // The tube and the wall take their hits their own way: the joker is the plain piece on the way.
  double joker = TimeWhen([&] { return !column[1]; }, 2);
  EXPECT_NEAR(joker - t0, GB_Owl::kTakeOff + t().delayBeforeBallsDestruction + t().delayBetweenBallsDestruction, 0.006);
  const double top = GB_Owl::kTakeOff + t().delayBeforeflight + t().flightTimePerCell * 3;
  double gone = TimeWhen([&] { return !owl; }, 2);
  EXPECT_NEAR(gone - t0, top + 0.3, 0.006);
  EXPECT_TRUE(side) << "no explosion";
}

TEST_P(OwlsTest, ReadinessDependsOnWhatLiesBelow) {
  struct Case {
    const char* name;
    bool staticBelow;
    int row;
    bool ready;
  };
  for (const Case c : {Case{"bottom row", false, 0, true}, Case{"above two static cells", true, 2, true},
                       Case{"above ordinary cells", false, 2, false}}) {
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = GetParam();
    BuildSettled(Drawn({"RGB", "GBR", "BRG"}, {PT::PlayerRed}));
    for (int z = 0; z < c.row; ++z) Cell(1, z)->staticCell = c.staticBelow;
    engine::Ref<BallManager> owl = Place(PT::Owl, 1, c.row);
    owls().ReachedPoint(owl.Get(), c.row);
    EXPECT_EQ(owl->GetComponent<Owl>()->readyToBlast, c.ready) << c.name;
    if (!c.ready) {
      EXPECT_FLOAT_EQ(owl->GetComponent<Owl>()->idle.idleTimer, -2.5f) << c.name << ": it only wakes";
    }
  }
}

TEST_P(OwlsTest, AnOwlHitBeforeItIsReadyIsRemoved) {
  BuildSettled(Drawn({"RGB", "GOR", "BRG"}, {PT::PlayerRed}));
  goal().levelData[GoalId::Owls] = 3;
  engine::Ref<BallManager> owl = Piece(1, 1);
  ASSERT_FALSE(owl->GetComponent<Owl>()->readyToBlast);
  board().Blast()->DamageBall(owl.Get(), 0, false, 1);
  Step(2);
  EXPECT_FALSE(owl);
  EXPECT_EQ(goal().levelData[GoalId::Owls], 2);
}

INSTANTIATE_TEST_SUITE_P(BothGravities, OwlsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "ColumnGravity" : "BoardGravity"; });
