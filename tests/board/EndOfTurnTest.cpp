/*
 * Checks the sequence that follows a removal: which phases run, in what order, how long a turn
 * waits for them, and which cell layers a removed piece reaches. Recording elements write their
 * calls to the Journal, which can also be told to stall a phase or have it report work once.
 * EndOfTurnTest runs each test under both sequence versions, and the version is set before the
 * board is built. Timing tests compare engine time between events, so they depend on stepped
 * frames and not on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"
#include "data/ABTestManager.h"
#include "elements/GB_Water.h"
#include "engine/core/Log.h"
#include "tests/board/RecordingElements.h"
#include "tests/board/TurnFixture.h"

namespace {

// Rows are drawn from the top, so the last string is z = 0. It holds the three reds that PlayTurn
// drags and a box at (3, 0); the other box is at (1, 1).
const std::vector<std::string> kBoard = {
    "BGYB",
    "GYBG",
    "RXGY",
    "RRRX",
};

// The element phases of a played turn, in the order each version runs them.
const std::vector<std::string> kNewerOrder = {
    "Oven.DestroyAllEmptyOvens", "Jam.DestroyAllEmptyJams",   "Log.DestroyEmptyLogs",
    "Gems.BlastAllReadyGems",    "SIteam.CollectAllReadyPearls", "Owl.BlastAllReadyOwls",
    "Pairs.BlastAllConnectedPairs", "Beetles.BlastAllReadyBugs", "Switch.CheckSavedGroups",
    "Bull.BlastAllBulls",        "NestingDots.BlastAllReadyBombs", "Hexa.BlastAllDroppedHexa",
    "Beetles.MoveAllBugs",       "HpBall.AllHpBallsAttackV2", "Cloud.SpreadAllClouds",
    "Goo.SpreadGoo"};
// Differs from the newer order in one entry, AllHpBallsAttack instead of AllHpBallsAttackV2. In
// both lists the first twelve entries, up to Hexa, also run without a played turn, while the last
// four need one.
const std::vector<std::string> kOlderOrder = {
    "Oven.DestroyAllEmptyOvens", "Jam.DestroyAllEmptyJams",   "Log.DestroyEmptyLogs",
    "Gems.BlastAllReadyGems",    "SIteam.CollectAllReadyPearls", "Owl.BlastAllReadyOwls",
    "Pairs.BlastAllConnectedPairs", "Beetles.BlastAllReadyBugs", "Switch.CheckSavedGroups",
    "Bull.BlastAllBulls",        "NestingDots.BlastAllReadyBombs", "Hexa.BlastAllDroppedHexa",
    "Beetles.MoveAllBugs",       "HpBall.AllHpBallsAttack",   "Cloud.SpreadAllClouds",
    "Goo.SpreadGoo"};

// Some prefixes include part of the method name because those handlers also log calls that are not
// phases, such as Switch.SwitchOnOff or Goo.RemoveGoo during a removal.
bool IsPhase(const std::string& line) {
  for (const char* p : {"Oven.", "Jam.", "Log.", "Gems.", "SIteam.", "Owl.Blast", "Pairs.", "Beetles.", "Switch.Check",
                        "Bull.", "NestingDots.Blast", "Hexa.Blast", "HpBall.", "Cloud.Spread", "Goo.Spread"}) {
    if (line.rfind(p, 0) == 0) return true;
  }
  return false;
}

std::vector<std::string> Phases() {
  std::vector<std::string> out;
  for (const std::string& l : Journal::Lines()) {
    if (IsPhase(l)) out.push_back(l);
  }
  return out;
}

}  // namespace

// Both sequence versions (true: the newer one).
class EndOfTurnTest : public TurnFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // Recording starts before the first frame, so the Journal also holds the pass that runs before
  // any move.
  void SetUp() override {
    TurnFixture::SetUp();
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = GetParam();
    LevelInfo info = Drawn(kBoard, {PlayerType::PlayerBlue}, 10);
    info.r_Balls = 50;
    Build(info, false);
    RecordFromStart(board());
    Step(1);
  }
  const std::vector<std::string>& Order() { return GetParam() ? kNewerOrder : kOlderOrder; }
  // A fresh board and one turn with the named phase stalled: seconds from the release to the
  // touch coming back.
  double TurnTime(const std::string& stalled) {
    // Each measurement starts from a fresh run, so the frame rate and the sequence version have to
    // be set again before building.
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = GetParam();
    LevelInfo info = Drawn(kBoard, {PlayerType::PlayerBlue}, 10);
    info.r_Balls = 50;
    BuildSettled(info, RecordFromStart);
    // Added after the board has settled, so the stall hits the played turn and not the first pass.
    if (!stalled.empty()) Journal::Stalled().insert(stalled);
    double start = Now();
    return PlayTurn() - start;
  }
  // Plays the three reds of the bottom row; the time the turn gave touch back.
  double PlayTurn() {
    Drag({{0, 0}, {1, 0}, {2, 0}});
    // A finished-count is compared, because sequences have already ended before this turn. Waiting
    // for it to grow catches the end of this one, with 20 as the limit.
    int before = board().Turn()->SequencesFinished();
    return TimeWhen([&] { return board().Turn()->SequencesFinished() > before; }, 20);
  }
};

TEST_P(EndOfTurnTest, FirstPassRunsNoTurnPhases) {
  ASSERT_TRUE(Settle());
  // Twelve entries end at Hexa.BlastAllDroppedHexa. Moving bugs, paint balls, clouds and goo are
  // left out because no turn was played.
  std::vector<std::string> expected(Order().begin(), Order().begin() + 12);
  EXPECT_EQ(Phases(), expected);
}

TEST_P(EndOfTurnTest, PlayedTurnRunsEveryPhaseOnceInOrder) {
  ASSERT_TRUE(Settle());
  Journal::Clear();
  PlayTurn();
  EXPECT_EQ(Phases(), Order());
}

TEST_P(EndOfTurnTest, RemovalReachesBoxesBeforeTheCellLayersAndNeverDiagonally) {
  ASSERT_TRUE(Settle());
  Journal::Clear();
  // (2, 0) has the box (3, 0) beside it; (0, 1) has the box (1, 1) beside it... and (1, 0)
  // below it. Each removal hits its direct neighbours once, then its own cell's layers.
  board().Blast()->DestroyBallNow(Piece(2, 0));
  std::vector<std::string> lines = Journal::Lines();
  ASSERT_GE(lines.size(), 6u);
  // "Box.RemoveBoxes 3,0" is 19 characters long; whatever the call logs after the cell is cut off.
  EXPECT_EQ(lines[0].substr(0, 19), "Box.RemoveBoxes 3,0");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 6),
            (std::vector<std::string>{"Ice.RemoveIce 2,0", "Goo.RemoveGoo 2,0", "Water.DigWater 2,0",
                                      "Cloud.CleanIfAround 2,0", "Switch.SwitchOnOff 2,0"}));
  Journal::Clear();
  board().Blast()->DestroyBallNow(Piece(0, 0));  // the box (1, 1) is only diagonal to it
  EXPECT_TRUE(Journal::With("Box.").empty());
  Journal::Clear();
  // The box is a direct neighbour of (0, 1), so this flag is the one thing that keeps it from
  // being hit.
  Piece(1, 1)->willBeBlast = true;  // already going: not hit again
  board().Blast()->DestroyBallNow(Piece(0, 1));
  EXPECT_TRUE(Journal::With("Box.").empty());
}

TEST_P(EndOfTurnTest, PhaseThatNeverReportsDoneDelaysTheTurnByExactlyItsCap) {
  double plain = TurnTime("");
  // Drops the log of the plain run, so the count below covers the stalled turn alone.
  engine::Log::Clear();
  double stalled = TurnTime("Owl.BlastAllReadyOwls");
  // The stalled phase never raises its flag, so the turn goes on when the 3 s cap runs out. Both
  // versions add the same delay here, but the newer one gives up on the element phases together
  // and the older one on the named phase.
  EXPECT_NEAR(stalled - plain, 3.0, 1e-9);
  // The give-up says what it gave up on, once.
  const char* given = GetParam() ? "gave up waiting for the element phases after 3.00 s"
                                 : "gave up waiting for Owls Part after 3.00 s";
  EXPECT_EQ(engine::Log::Count(given), 1);
  if (!GetParam()) {
    // In the older sequence the caps belong to single phases: Hexa is given 5 s where Owls has 3
    // s.
    EXPECT_NEAR(TurnTime("Hexa.BlastAllDroppedHexa") - plain, 5.0, 1e-9);
  }
}

TEST_P(EndOfTurnTest, PhaseThatReportsWorkStartsTheSequenceOver) {
  ASSERT_TRUE(Settle());
  Journal::Clear();
  Journal::BusyOnce().insert("Bull.BlastAllBulls");
  PlayTurn();
  std::vector<std::string> phases = Phases();
  // Bull is the tenth phase. Its report of work sends the sequence back to the start, so Oven runs
  // once before it and once after.
  EXPECT_EQ(std::count(phases.begin(), phases.end(), "Oven.DestroyAllEmptyOvens"), 2);
  // Dolls and paint balls act once per played turn, after the last pass.
  EXPECT_EQ(std::count(phases.begin(), phases.end(), "Beetles.MoveAllBugs"), 1);
  EXPECT_EQ(phases.back(), "Goo.SpreadGoo");
}

TEST_P(EndOfTurnTest, WaterRetestsAreOneChainHoweverManyAsk) {
  ASSERT_TRUE(Settle());
  StepSeconds(1);
  board().GBLayer()->Element<GB_Water>()->StopForWater = true;
  // Other calls may be waiting in the scheduler too, so the test looks at the difference from this
  // count.
  int pending = engine::Scheduler::PendingCount();
  for (int i = 0; i < 3; ++i) board().Turn()->IsLevelPass();
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(board().Turn()->IsLevelPassNoDelay());
  // Five requests, three delayed and two direct, leave a single retest waiting.
  EXPECT_EQ(engine::Scheduler::PendingCount(), pending + 1);
  StepSeconds(2);  // the chain asks again every 0.8 s, still one at a time
  EXPECT_EQ(engine::Scheduler::PendingCount(), pending + 1);
  int tests = engine::Log::Count("win and loss test");
  board().GBLayer()->Element<GB_Water>()->StopForWater = false;
  // Retests fall about 0.8 s apart, so the next comes roughly 0.4 s into this wait. It finds the
  // water gone, runs the test once and ends the chain; parallel chains would have logged more than
  // one.
  StepSeconds(1.2);
  EXPECT_EQ(engine::Log::Count("win and loss test"), tests + 1);
}

INSTANTIATE_TEST_SUITE_P(Versions, EndOfTurnTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? std::string("Newer") : std::string("Older"); });

TEST_F(TurnFixture, WaterSpreadingEatsIntoTheNewerSequencesPhaseCap) {
  LevelInfo info = Drawn(kBoard, {PlayerType::PlayerBlue}, 10);
  info.r_Balls = 50;
  BuildSettled(info, RecordFromStart);
  Journal::Stalled().insert("Owl.BlastAllReadyOwls");
  GB_Water& water = *board().GBLayer()->Element<GB_Water>();
  water.StopForWater = true;
  double start = Now();
  int finished = board().Turn()->SequencesFinished();
  // Starts the sequence directly, without a drag, so that start is its exact beginning.
  board().Turn()->AfterBallDestructionCheck(true, false, 0);
  // Water runs for 2 s: its poll at start + 2 s finds it gone.
  app().StepUntil([&] { return Now() >= start + 2 - kFrame - 1e-9; }, 5);
  // The stepping stopped one frame short of 2 s, so the flag is already down when the poll comes.
  water.StopForWater = false;
  double done = TimeWhen([&] { return board().Turn()->SequencesFinished() > finished; });
  // Water takes 2 s and the stalled owls get the remaining 1 s. If the cap began after the water,
  // the turn would last 5 s.
  EXPECT_NEAR(done - start, 3.0, 1e-9);
}

struct LayerCase {
  const char* name;
  PlayerType kind;
  std::vector<std::string> calls;  // the cell-layer calls of its removal, in order
};

class RemovalLayersTest : public TurnFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(RemovalLayersTest, RemovedKindReachesTheLayersOfItsCell) {
  LevelInfo info = Drawn({"BBB", "BBB", "BBB"}, {PlayerType::PlayerBlue}, 10);
  info.b_Balls = 50;
  BuildSettled(info, RecordFromStart);
  // The middle of a 3 x 3 board, so the piece has a neighbour on all four sides and their calls
  // carry other cells.
  BallManager* piece = Place(GetParam().kind, 1, 1);
  ASSERT_NE(piece, nullptr);
  Journal::Clear();
  board().Blast()->DestroyBallNow(piece);
  std::vector<std::string> layers;
  for (const std::string& l : Journal::Lines()) {
    // Keeps calls made for cell 1,1 and cuts each at its first space: "Ice.RemoveIce 1,1" becomes
    // "Ice.RemoveIce".
    if (l.find(" 1,1") != std::string::npos) layers.push_back(l.substr(0, l.find(' ')));
  }
  EXPECT_EQ(layers, GetParam().calls);
}

// A colour reaches all five layers. Ovens and jams skip the goo, a pearl skips the switch, and a
// log reaches the switch alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RemovalLayersTest,
    ::testing::Values(
        LayerCase{"Colour", PlayerType::PlayerRed,
                  {"Ice.RemoveIce", "Goo.RemoveGoo", "Water.DigWater", "Cloud.CleanIfAround", "Switch.SwitchOnOff"}},
        LayerCase{"Log", PlayerType::Log, {"Switch.SwitchOnOff"}},
        LayerCase{"Oven", PlayerType::Oven, {"Ice.RemoveIce", "Water.DigWater", "Cloud.CleanIfAround", "Switch.SwitchOnOff"}},
        LayerCase{"Jam", PlayerType::Jam, {"Ice.RemoveIce", "Water.DigWater", "Cloud.CleanIfAround", "Switch.SwitchOnOff"}},
        LayerCase{"Pearl", PlayerType::Pearl, {"Ice.RemoveIce", "Goo.RemoveGoo", "Water.DigWater", "Cloud.CleanIfAround"}}),
    [](const auto& p) { return std::string(p.param.name); });
