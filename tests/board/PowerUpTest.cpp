/*
 * Sets off rockets, colour clears and flying booms on small drawn boards and checks which pieces
 * go, when, and how the in-flight counts and the turn's done flags follow. A test builds a settled
 * board, places the power-up with Make, takes Refs to the pieces it watches, triggers, and then
 * steps the app until they are gone or a time has passed. The Refs must be taken before the hits
 * land, because a cell may hold another piece later, while a Ref turns empty when its own piece is
 * destroyed. Times are compared within kSlack, as removals land on frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "level/LevelGoal.h"
#include "tests/board/PowerUpFixture.h"

using PT = PlayerType;

// Adds nothing to the fixture; it gives the plain tests a suite of their own beside the
// parameterised ones built on the same base.
class PowerUpTest : public PowerUpFixture {};

// ---------------------------------------------------------------- rocket from a long link

TEST_F(PowerUpTest, NinePieceLinkLeavesACrossRocketThatFiresInTheFeverPhase) {
  LevelInfo info = Drawn({"BGBGBGBGB", "GBGBGBGBG", "RRRRRRRRR"}, {PT::PlayerBlue, PT::PlayerGreen});
  info.r_Balls = 30;  // an open goal keeps the level running
  BuildSettled(info);
  std::vector<std::pair<float, float>> path;
  for (int x = 0; x < 9; ++x) path.push_back({static_cast<float>(x), 0.f});
  // The false keeps the finger down, so the link can be counted before Release ends it.
  Drag(path, false);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 9u);
  Release(path.back());
  // TimeWhen gives a negative time when the condition is never met, so this also guards the lookup
  // of the piece on (8, 0) below.
  ASSERT_GE(TimeWhen([&] { return KindAt(8, 0) == PT::RocketItem; }), 0);
  RocketItem* rocket = Piece(8, 0)->GetComponent<RocketItem>();
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->sides, 2);
  EXPECT_EQ(board().Turn()->State().feverRocket.Get(), Piece(8, 0));

  double fired = TimeWhen([&] { return rocket->Triggered; });
  ASSERT_GE(fired, 0);
  EXPECT_TRUE(rocket->linkFever);
  std::vector<std::pair<int, int>> cells;
  // With two sides the rocket clears both its row and its column: the eight other cells of row 0,
  // then the two above it in column 8. The Refs are taken once it has been triggered but before
  // the blast, so they hold the pieces that are there to be hit.
  for (int x = 0; x < 8; ++x) cells.push_back({x, 0});
  cells.push_back({8, 1});
  cells.push_back({8, 2});
  std::vector<engine::Ref<BallManager>> hit = Refs(cells);
  // Positions are copied now, as the pieces no longer exist when the due times are worked out.
  // Entry i belongs to hit[i].
  std::vector<engine::Vector3> at;
  for (auto& p : hit) at.push_back(p->transform().position());
  engine::Ref<BallManager> untouched = Piece(3, 1);

  std::vector<double> when = RemovalTimes(hit);
  engine::Vector3 origin = board().Turn()->State().posEffect;
  // Fires 0.1 s after the fever phase, blasts 0.5 s later, each hit travels at 15 units a second.
  for (size_t i = 0; i < hit.size(); ++i) {
    SCOPED_TRACE(i);
    // A piece 3 units from the origin is due 0.1 + 0.5 + 3 / 15 = 0.8 s after the trigger. A piece
    // that stays has the time -1 and fails here too.
    double due = fired + 0.1 + 0.5 + engine::Vector3::Distance(origin, at[i]) / 15.0;
    EXPECT_NEAR(when[i], due, kSlack);
  }
  EXPECT_TRUE(untouched) << "off its lines";
  EXPECT_TRUE(Settle());
  EXPECT_TRUE(board().Turn()->Phases().doneFever);
  EXPECT_EQ(boosters().activeRockets, 0);
  EXPECT_TRUE(board().Turn()->Phases().doneRocket);
}

// ---------------------------------------------------------------- colour clear

class ColorClearTimingTest : public PowerUpFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ColorClearTimingTest, HitsLandTogetherWithFixTimeElseStaggeredInScanOrder) {
  BuildSettled(Drawn({"RBRB", "BRBR", "RBRB"}, {PT::PlayerYellow}));
  ColorClearItem* item = Make<ColorClearItem>(PT::ColorClearItem, 0, 0);
  ASSERT_NE(item, nullptr);
  item->fixTime = GetParam();
  item->Initialized(PlayerColor::Blue);
  // The colour given to Initialized is the one to clear; the item's own piece does not take it on.
  EXPECT_EQ(item->ballMgr->CurBallColor, PlayerColor::Original);
  std::vector<std::pair<int, int>> blues;
  // Columns from the left, and upwards within each: (0, 1), (1, 0), (1, 2), (2, 1), (3, 0), (3,
  // 2). The staggered times below depend on this order, because the index in the list sets the
  // delay.
  for (int x = 0; x < 4; ++x) {
    for (int z = 0; z < 3; ++z) {
      if (KindAt(x, z) == PT::PlayerBlue) blues.push_back({x, z});
    }
  }
  ASSERT_EQ(blues.size(), 6u);
  std::vector<engine::Ref<BallManager>> hit = Refs(blues);
  engine::Ref<BallManager> red = Piece(1, 1);
  double t0 = Now();
  item->Trigger(0.2f);
  std::vector<double> when = RemovalTimes(hit);
  for (size_t i = 0; i < hit.size(); ++i) {
    SCOPED_TRACE(i);
    // Staggered, the first piece goes 0.1 + 0.015 + 0.25 = 0.365 s after the 0.2 s delay and the
    // sixth 0.1 + 0.09 + 0.25 = 0.44 s after it. With fixTime all six go 1 s after the delay.
    double after = GetParam() ? 1.0 : 0.1 + 0.015 * static_cast<double>(i + 1) + 0.25;
    EXPECT_NEAR(when[i], t0 + 0.2 + after, kSlack);
  }
  EXPECT_TRUE(red);
}

INSTANTIATE_TEST_SUITE_P(FixTime, ColorClearTimingTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? std::string("Fixed") : std::string("Staggered"); });

TEST_F(PowerUpTest, ColourClearWithNothingToClearGoesAfterItsFixedTime) {
  BuildSettled(Drawn({"RR", "RR"}, {PT::PlayerYellow}));
  ColorClearItem* item = Make<ColorClearItem>(PT::ColorClearItem, 0, 0);
  item->Initialized(PlayerColor::Green);
  // The item goes with its piece, so the Ref is kept to tell when that happens without touching
  // the item again.
  engine::Ref<BallManager> own = item->ballMgr;
  EXPECT_FLOAT_EQ(item->ColorBoomTrigger(0, false, PlayerColor::Green), 0.1f);
  double t0 = Now();
  item->Trigger(0.3f);
  std::vector<double> when = RemovalTimes({own});
  // No piece is green, so no hit decides the end: the item goes 0.3 + 1.26 = 1.56 s after the
  // trigger call.
  EXPECT_NEAR(when[0], t0 + 0.3 + 1.26, kSlack);
}

TEST_F(PowerUpTest, ColourClearOfColourOriginalClearsNothing) {
  BuildSettled(Drawn({"XRX", "RRR"}, {PT::PlayerYellow}));
  ColorClearItem* item = Make<ColorClearItem>(PT::ColorClearItem, 1, 0);
  item->Initialized(PlayerColor::Original);
  // A box is watched as well as a red piece, so that a missing colour is not taken to match pieces
  // without one.
  engine::Ref<BallManager> box = Piece(0, 1), red = Piece(0, 0);
  item->Trigger(0);
  // Longer than the longest clear timed above (1.26 s after its delay), so a piece that was going
  // to be hit would be gone by now.
  StepSeconds(2);
  EXPECT_TRUE(box);
  EXPECT_TRUE(red);
  EXPECT_TRUE(engine::Log::Contains("A colour clear without a colour clears nothing"));
}

TEST_F(PowerUpTest, RemovedPowerUpsCountInFlightAndRaiseTheirDoneFlagOnceLanded) {
  BuildSettled(Drawn({"BBB", "RRR", "RRR"}, {PT::PlayerYellow}));
  ColorClearItem* item = Make<ColorClearItem>(PT::ColorClearItem, 0, 0);
  item->Initialized(PlayerColor::Blue);
  // Removing a power-up sets it off instead of taking it away: it is triggered and counted within
  // this call, before a single frame has run.
  board().Blast()->DestroyBallNow(item->ballMgr.Get());
  EXPECT_TRUE(item->Triggered);
  EXPECT_EQ(boosters().activeColorBooms, 1);
  EXPECT_FALSE(board().Turn()->Phases().doneColorClear);
  EXPECT_TRUE(boosters().colorboomWaitingForSwitch);
  double landed = TimeWhen([&] { return boosters().activeColorBooms == 0; });
  // Two steps in order: the count falls to zero first, and the done flag rises kDoneFlagDelay
  // later. It must still be down while the item is in flight.
  double done = TimeWhen([&] { return board().Turn()->Phases().doneColorClear; });
  ASSERT_GE(landed, 0);
  EXPECT_NEAR(done - landed, GameBoardBoosters::kDoneFlagDelay, kSlack);
  EXPECT_FALSE(boosters().colorboomWaitingForSwitch);
  // Runs on for a second to show that the landing is counted once and the number does not drop
  // below zero.
  StepSeconds(1);
  EXPECT_EQ(boosters().activeColorBooms, 0);
}

TEST_F(PowerUpTest, PowerUpRemovedAgainBeforeItActsStillLowersItsCount) {
  BuildSettled(Drawn({"BBB", "RRR", "RRR"}, {PT::PlayerYellow}));
  ColorClearItem* item = Make<ColorClearItem>(PT::ColorClearItem, 0, 0);
  item->Initialized(PlayerColor::Blue);
  engine::Ref<BallManager> own = item->ballMgr;
  board().Blast()->DestroyBallNow(own.Get());
  // Set off already: a second removal takes the piece away before it acts.
  board().Blast()->DestroyBallNow(own.Get());
  Step(1);
  EXPECT_FALSE(own);
  EXPECT_EQ(boosters().activeColorBooms, 0);
  // Losing the item early must not leave the turn waiting: the done flag still has to rise, here
  // within a second.
  EXPECT_GE(TimeWhen([&] { return board().Turn()->Phases().doneColorClear; }, 1), 0);
}

// ---------------------------------------------------------------- flying boom

namespace {
// One board and one goal. The name becomes the test's name, so it may hold only letters and
// digits, and setup may be null when the drawn rows are enough.
struct TargetCase {
  const char* name;
  std::vector<std::string> rows;
  std::function<void(GameBoardManager&)> setup;
  GoalId goal;
  std::pair<int, int> expected;  // {-1, -1}: no goal rule yields a piece
};
}  // namespace

class FlyingBoomTargetTest : public PowerUpFixture, public ::testing::WithParamInterface<TargetCase> {};

// The boom sits at (2, 2) of a 5 x 5 board; rows are drawn from the top.
TEST_P(FlyingBoomTargetTest, GoalRulesPickTheFirstPieceInScanOrder) {
  const TargetCase& c = GetParam();
  BuildSettled(Drawn(c.rows, {PT::PlayerYellow}));
  // Runs after the board has settled, because it changes cells that exist only from then on, and
  // before the boom is made.
  if (c.setup) c.setup(board());
  FlyingBoom* boom = Make<FlyingBoom>(PT::FlyingBoom, 2, 2);
  ASSERT_NE(boom, nullptr);
  // Starts from zeroed goals and opens just one, so no other goal's rule can supply the target.
  LevelData goals{};
  goals[c.goal] = 1;
  BallManager* target = boom->FindGoalTarget(goals);
  if (c.expected.first < 0) {
    EXPECT_EQ(target, nullptr);
  } else {
    EXPECT_EQ(target, Piece(c.expected.first, c.expected.second));
  }
}

// The scan runs column by column from the left and upwards in each. Ice shows it: with ice on (4,
// 1) and (1, 3) the answer is (1, 3), while a scan by rows would give (4, 1). In BreadNextToOven
// the oven is on (1, 1) with boxes left, right and below, so only the piece above it, on (1, 2),
// remains.
INSTANTIATE_TEST_SUITE_P(
    Rules, FlyingBoomTargetTest,
    ::testing::Values(
        TargetCase{"Boxes", {"RRRRR", "RRRRR", "RRRRR", "RRRXR", "RRRXR"}, nullptr, GoalId::Boxes, {3, 0}},
        TargetCase{"NoBoxLeft", {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}, nullptr, GoalId::Boxes, {-1, -1}},
        TargetCase{"Ice",
                   {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"},
                   [](GameBoardManager& b) {
                     b.ContainerGrids().at(4, 1)->IceLayers = 1;
                     b.ContainerGrids().at(1, 3)->IceLayers = 2;
                   },
                   GoalId::Ices,
                   {1, 3}},
        TargetCase{"IceUnderABoxIsNoColourPiece",
                   {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "XRRRR"},
                   [](GameBoardManager& b) { b.ContainerGrids().at(0, 0)->IceLayers = 1; },
                   GoalId::Ices,
                   {-1, -1}},
        TargetCase{"SwitchOff",
                   {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"},
                   [](GameBoardManager& b) {
                     // The switch already on comes first in the scan, at (0, 4), so the expected
                     // (3, 1) shows that it is passed over.
                     for (auto [x, z, on] : {std::tuple{0, 4, true}, {3, 1, false}}) {
                       ContainerGrid* cell = b.ContainerGrids().at(x, z).Get();
                       cell->switchLayer = engine::GameObject::Create("switch", cell->gameObject());
                       cell->isSwitchedOn = on;
                     }
                   },
                   GoalId::Switch,
                   {3, 1}},
        TargetCase{"Grass",
                   {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"},
                   [](GameBoardManager& b) {
                     b.ContainerGrids().at(0, 0)->Goo = true;  // no hit points left
                     b.ContainerGrids().at(4, 4)->Goo = true;
                     b.ContainerGrids().at(4, 4)->GooHP = 1;
                   },
                   GoalId::Goo,
                   {4, 4}},
        TargetCase{"Sheep", {"RRRRR", "RRRRS", "RRRRR", "RSRRR", "RRRRR"}, nullptr, GoalId::Pairs, {1, 1}},
        TargetCase{"Doll", {"RRRRD", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}, nullptr, GoalId::Bugs, {4, 4}},
        // Neighbours of the first oven piece are tried left, right, below, above.
        TargetCase{"BreadNextToOven", {"RRRRR", "RRRRR", "RRRRR", "XKXRR", "RXRRR"}, nullptr, GoalId::Bread,
                   {1, 2}},
        TargetCase{"RedsBeforeGreens", {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}, nullptr, GoalId::r_Balls,
                   {0, 0}},
        TargetCase{"NoBlueOnTheBoard", {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}, nullptr, GoalId::b_Balls,
                   {-1, -1}},
        TargetCase{"GreenSkipsReds", {"RRRRR", "RRRRR", "RRRGR", "RRRRR", "RRRRR"}, nullptr, GoalId::g_Balls,
                   {3, 2}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PowerUpTest, FlyingBoomOnABoxLevelTakesTheFirstBoxOnAboutHalfItsFlights) {
  BuildSettled(Drawn({"RRRRR", "RRRRR", "RRRRR", "RRRXR", "RXRRR"}, {PT::PlayerYellow}));
  FlyingBoom* boom = Make<FlyingBoom>(PT::FlyingBoom, 2, 2);
  LevelGoal::Instance()->levelData = LevelData{};
  LevelGoal::Instance()->levelData[GoalId::Boxes] = 2;
  std::vector<BallManager*> around = board().GetEightNaighbours(boom->ballMgr.Get());
  int toBox = 0;
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    // A copy of the generator, so looking at the first number does not use it up. FindTarget then
    // draws the same number from the real one: 0 means a random piece, 1 the goal's.
    engine::Random::Generator peek = engine::Random::Global();
    bool goalDirected = peek.Range(0, 2) != 0;
    BallManager* target = boom->FindTarget();
    ASSERT_NE(target, nullptr);
    if (goalDirected) {
      // There are boxes on (3, 1) and (1, 0); the second stands in the earlier column and so comes
      // first.
      EXPECT_EQ(target, Piece(1, 0));
      ++toBox;
    } else {
      EXPECT_TRUE(target->isColorBall);
      // A random target is a colour piece and not one of the eight around the boom.
      EXPECT_EQ(std::find(around.begin(), around.end(), target), around.end());
    }
  }
  // An even chance over 40 seeds gives about 20, and 11 to 29 pass. The seeds are fixed, so the
  // count does not vary from run to run.
  EXPECT_GT(toBox, 10);
  EXPECT_LT(toBox, 30);
}

TEST_F(PowerUpTest, FlyingBoomFliesToItsTargetAndHitsIt) {
  BuildSettled(Drawn({"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"}, {PT::PlayerYellow}));
  FlyingBoom* boom = Make<FlyingBoom>(PT::FlyingBoom, 2, 2);
  engine::Ref<BallManager> own = boom->ballMgr;
  board().Blast()->DestroyBallNow(own.Get());
  EXPECT_EQ(boosters().activeFlyingBooms, 1);
  EXPECT_TRUE(boom->Triggered);
  // Long enough for the flight and the hit, after which the piece, the count and the turn's flags
  // are checked together.
  StepSeconds(5);
  EXPECT_FALSE(own);
  EXPECT_EQ(boosters().activeFlyingBooms, 0);
  EXPECT_TRUE(board().Turn()->Phases().doneFlyingBoom);
  EXPECT_FALSE(board().Turn()->State().stopArrang);
}

TEST_F(PowerUpTest, FlyingBoomWithNothingToHitAndAnEmptyFallbackCellLandsWhereItIs) {
  // Only boxes, no piece next to the boom and none on cell (0, 0).
  BuildSettled(Drawn({"XXX", "XXX", "XXX"}, {PT::PlayerYellow}));
  FlyingBoom* boom = Make<FlyingBoom>(PT::FlyingBoom, 2, 2);
  // Empties the fallback cell (0, 0) and the three neighbours of the boom, which sits in the
  // corner. That leaves four boxes, none of them a possible target.
  for (auto [x, z] : {std::pair{0, 0}, {1, 1}, {2, 1}, {1, 2}}) Clear(x, z);
  EXPECT_EQ(boom->FindTarget(), nullptr);
  engine::Ref<BallManager> own = boom->ballMgr;
  // As its trigger leaves it: set off and counted in flight.
  boom->Triggered = true;
  // Landing lowers the count for a boom marked as counted, so this and the count of 1 have to be
  // set together for the final 0 to mean anything.
  boom->countedInFlight = true;
  boosters().activeFlyingBooms = 1;
  boom->FlyToObjectives(nullptr);
  Step(1);
  EXPECT_TRUE(engine::Log::Contains("A flying boom found no piece to fly to"));
  EXPECT_FALSE(own);
  EXPECT_EQ(boosters().activeFlyingBooms, 0);
}

TEST_F(PowerUpTest, TappingARocketAlreadyGoingDoesNothing) {
  LevelInfo info = Drawn({"RRRRR", "RRRRR", "RRRRR"}, {PT::PlayerYellow});
  // More reds than the board holds, so the goal stays open while the rocket fires.
  info.r_Balls = 99;
  BuildSettled(info);
  RocketItem* rocket = Make<RocketItem>(PT::RocketItem, 2, 1);
  rocket->Initialized(0);
  engine::Ref<BallManager> own = rocket->ballMgr;
  // The delay leaves 0.3 s in which the rocket is set off but still on its cell, and the tap falls
  // in that time.
  rocket->Trigger(0.3f);
  int moves = goal().levelData.moves;
  // A path of one point is a tap. It must neither start a link nor cost a move, and the rocket
  // must stay to fire on its own time.
  Drag({{2, 1}});
  EXPECT_TRUE(own) << "still there to fire";
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  EXPECT_EQ(goal().levelData.moves, moves);
  engine::Ref<BallManager> inRow = Piece(0, 1);
  // Covers the 0.3 s delay, the blast and the way to (0, 1), which lies in the rocket's row.
  StepSeconds(1.5);
  EXPECT_FALSE(inRow) << "its row was hit";
}
