#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardBlast.h"
#include "board/GameBoardGravity.h"
#include "board/GameBoardTurn.h"
#include "data/ABTestManager.h"
#include "elements/GB_Water.h"
#include "engine/core/Objects.h"
#include "tests/board/RecordingElements.h"
#include "tests/board/TurnFixture.h"

namespace {

// Column 0: a box (never falls, blocks what is above). Column 1: a tube (never falls, lets
// pieces through). Column 2: plain pieces. Refills are blue.
const std::vector<std::string> kBlockers = {
    "YYY",
    "XGG",
    "BTR",
    "GGP",
    "RRR",
};

}  // namespace

// Both gravity versions (true: the newer one, per column).
class GravityTest : public TurnFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = GetParam();
    Journal::Clear();
  }
  void BuildRecorded(const std::vector<std::string>& rows) {
    LevelInfo info = Drawn(rows, {PlayerType::PlayerBlue}, 10);
    info.b_Balls = 100;
    BuildSettled(info, RecordFromStart);
    Journal::Clear();
  }
  void Remove(int x, int z) { board().Blast()->DestroyBallNow(Piece(x, z)); }
};

TEST_P(GravityTest, BoxHoldsWhatIsAboveAndATubeLetsItThrough) {
  BuildRecorded(kBlockers);
  Remove(0, 1);
  Remove(1, 1);
  Remove(2, 1);
  StepSeconds(1.5);
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "YBB",
                        "XYY",  // the box stays; the hole it leaves below stays empty
                        ".TG",
                        "BGR",  // the blue under the box fell one row; the green came through the tube
                        "RRR",
                    }));
  EXPECT_EQ(KindAt(1, 2), PlayerType::Tube);
}

TEST_P(GravityTest, HoleUnderABoxIsNeverFilled) {
  BuildRecorded({"YY", "XG", "RR"});
  Remove(0, 0);
  StepSeconds(2);
  EXPECT_EQ(KindAt(0, 0), PlayerType::Count);
  EXPECT_EQ(KindAt(0, 1), PlayerType::Box);
  EXPECT_TRUE(board().Gravity()->IsBoardArranged());
}

TEST_P(GravityTest, PiecesFallFirstThenRefillsComeTopCellFirst) {
  BuildRecorded({"G", "R", "Y", "B", "P"});
  Remove(0, 1);
  Remove(0, 2);
  Remove(0, 4);
  StepSeconds(1);
  std::vector<std::string> landings = Journal::With("Owl.ReachedPoint");
  ASSERT_EQ(landings.size(), 4u);
  auto cell = [](const std::string& l) { return l.substr(17, 3); };
  EXPECT_EQ(cell(landings[0]), "0,1");  // the red from row 3
  EXPECT_EQ(cell(landings[1]), "0,4");  // then the refills, the top cell first
  EXPECT_EQ(cell(landings[2]), "0,3");
  EXPECT_EQ(cell(landings[3]), "0,2");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "B", "B", "R", "P"}));
}

TEST_P(GravityTest, OlderVersionWaitsWhileHeldAndTheNewerOneDoesNot) {
  BuildRecorded({"G", "R", "Y"});
  board().Turn()->HoldGravity();
  board().GBLayer()->Element<GB_Water>()->StopForWater = true;
  Remove(0, 0);
  StepSeconds(1);
  EXPECT_EQ(KindAt(0, 0) != PlayerType::Count, GetParam());
  board().Turn()->ReleaseGravity();
  board().GBLayer()->Element<GB_Water>()->StopForWater = false;
  StepSeconds(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "G", "R"}));
}

TEST_P(GravityTest, TouchHoldIsGivenBackAfterFiveSeconds) {
  BuildRecorded({"R"});
  board().Turn()->StopTouches();
  StepSeconds(4.9);
  EXPECT_TRUE(board().Turn()->State().stopTouches);
  StepSeconds(0.2);
  EXPECT_FALSE(board().Turn()->State().stopTouches);
  EXPECT_EQ(board().Gravity()->safetyReleases, 1);
}

// The board looks for holes only when something changed; a piece destroyed directly (its slot
// never written) is such a change.
TEST_P(GravityTest, APieceDestroyedOutsideTheBoardStillLeavesAHoleThatIsFilled) {
  BuildRecorded({"G", "R", "Y"});
  StepSeconds(0.5);
  engine::Objects::DestroyImmediate(Piece(0, 0)->gameObject());
  StepSeconds(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "G", "R"}));
}

// So is a slot written empty while its piece lives on; frames that only read the board between
// the two do not hide it.
TEST_P(GravityTest, ASlotWrittenEmptyIsFilledThoughNoPieceWasDestroyed) {
  BuildRecorded({"G", "R", "Y"});
  StepSeconds(0.5);
  engine::Ref<BallManager> taken = Piece(0, 0);
  board().BallMgrsArr().Take(0, 0);
  EXPECT_EQ(KindAt(0, 1), PlayerType::PlayerRed);
  StepSeconds(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "G", "R"}));
  EXPECT_TRUE(taken) << "the piece itself was never destroyed";
}

INSTANTIATE_TEST_SUITE_P(Versions, GravityTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? std::string("PerColumn") : std::string("WholeBoard"); });

// The newer gravity's per-column wait.
class ColumnWaitTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    Journal::Clear();
    LevelInfo info = Drawn({"G", "R", "Y", "B"}, {PlayerType::PlayerBlue}, 10);
    info.b_Balls = 100;
    BuildSettled(info, RecordFromStart);
    Journal::Clear();
  }
  double Landed() {
    return TimeWhen([] { return !Journal::With("Owl.ReachedPoint").empty(); });
  }
};

TEST_F(ColumnWaitTest, ColumnWaitsThreeTenthsFromTheFrameAfterItsHole) {
  board().Blast()->DestroyBallNow(Piece(0, 0));
  double removed = Now();
  EXPECT_NEAR(Landed() - removed, kFrame + 0.3, 1e-9);
}

TEST_F(ColumnWaitTest, ColumnWaitsLongerWhileALinkIsCleared) {
  board().Blast()->SetClearing(true);
  // The wait grows with the number of linked pieces, not with which they are.
  for (int i = 0; i < 10; ++i) board().Blast()->ExtendLink(Piece(0, 3));
  board().Blast()->DestroyBallNow(Piece(0, 0));
  double removed = Now();
  EXPECT_NEAR(Landed() - removed, kFrame + 0.65, 1e-9);
}

TEST_F(ColumnWaitTest, AHoleMadeWhileColumnsAreHeldIsFilledOnceTheyAreNot) {
  board().Turn()->HoldColumns();
  board().Blast()->DestroyBallNow(Piece(0, 0));
  StepSeconds(1);
  EXPECT_EQ(KindAt(0, 0), PlayerType::Count);
  board().Turn()->ReleaseColumns();
  double released = Now();
  EXPECT_NEAR(Landed() - released, kFrame + 0.3, 1e-9);
}

TEST_F(ColumnWaitTest, NewHoleDuringTheWaitStartsItOver) {
  board().Blast()->DestroyBallNow(Piece(0, 0));
  double first = Now();
  StepSeconds(0.2);
  board().Blast()->DestroyBallNow(Piece(0, 2));
  double second = Now();
  double landed = Landed();
  EXPECT_GT(landed - first, 0.3 + 0.1);
  EXPECT_NEAR(landed - second, kFrame + 0.3, 1e-9);
}
