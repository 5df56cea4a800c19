#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/GB_Cloud.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Switch.h"
#include "elements/GB_Water.h"
#include "elements/GooLayer.h"
#include "elements/SwitchLayer.h"
#include "engine/util/Random.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

class CellLayersTest : public ElementFixture {
 protected:
  GB_Water& water() { return *layers().Element<GB_Water>(); }
  GB_Cloud& clouds() { return *layers().Element<GB_Cloud>(); }
  GB_Goo& grass() { return *layers().Element<GB_Goo>(); }
  GB_Switch& switches() { return *layers().Element<GB_Switch>(); }
  // The layer drawing of the board now: W wet, C cloud, G grass (g one hit left), '.' nothing.
  std::vector<std::string> Drawing(char (*of)(const ContainerGrid&)) {
    std::vector<std::string> rows;
    for (int z = board().GridZSize() - 1; z >= 0; --z) {
      std::string row;
      for (int x = 0; x < board().GridXSize(); ++x) row += of(*Cell(x, z));
      rows.push_back(row);
    }
    return rows;
  }
  static char WaterOf(const ContainerGrid& c) { return c.Water ? 'W' : '.'; }
  static char CloudOf(const ContainerGrid& c) { return c.cloud ? 'C' : '.'; }
  static char GrassOf(const ContainerGrid& c) { return c.Goo ? (c.GooHP == 1 ? 'g' : 'G') : '.'; }
};

// ---------------------------------------------------------------- water

TEST_F(CellLayersTest, AClearedPieceNextToWaterFloodsItsCellAndHoldsTheBoard) {
  LevelInfo info = Drawn({"RGBR", "GBRG", "BRGB"}, {PT::PlayerYellow});
  Layers(info, {"W...", "....", "...."});
  BuildSettled(info);
  // Far from water: nothing floods, no hold, yet the cell remembers its surroundings.
  Remove(3, 0);
  EXPECT_FALSE(water().StopForWater);
  EXPECT_EQ(Cell(3, 0)->nextBalls.size(), 4u);
  StepSeconds(0.2);
  EXPECT_FALSE(Cell(3, 0)->Water);
  // Next to the wet corner: flooded 0.1 s later, the hold on.
  Remove(1, 2);
  EXPECT_TRUE(water().StopForWater);
  EXPECT_FALSE(Cell(1, 2)->Water);
  StepSeconds(0.11);
  EXPECT_TRUE(Cell(1, 2)->Water);
  // The hold: 0.1 s for the source plus 0.1 s for the flooded cell, counted from the dig.
  StepSeconds(0.3);
  EXPECT_FALSE(water().StopForWater);
  EXPECT_EQ(water().waterTimer, 0.f);
}

TEST_F(CellLayersTest, EveryDigDuringTheHoldCancelsItsReleaseAndReArmsIt) {
  LevelInfo info = Drawn({"RGBRG", "GBRGB", "BRGBR"}, {PT::PlayerYellow});
  Layers(info, {"WWW..", ".....", "....."});
  BuildSettled(info);
  Remove(1, 1);  // three wet sources above: 0.3 s
  EXPECT_TRUE(water().StopForWater);
  StepSeconds(0.25);
  EXPECT_TRUE(Cell(1, 1)->Water);
  // A dig on a wet cell floods nothing but re-arms the release at min(timer, 1) s.
  Remove(0, 2);
  double rearmed = Now();
  double released = TimeWhen([this] { return !water().StopForWater; }, 3);
  ASSERT_GT(released, 0);
  EXPECT_NEAR(released - rearmed, 0.6, 2 * kFrame) << "0.1 s for each of three sources and of their three arrivals";
  // However much floods, the hold never lasts over 1 s after the last dig.
  water().waterTimer = 5;
  water().StopForWater = true;
  Remove(4, 0);
  double start = Now();
  released = TimeWhen([this] { return !water().StopForWater; }, 3);
  EXPECT_NEAR(released - start, 1.0, 2 * kFrame);
}

TEST_F(CellLayersTest, IceGrassAndStaticCellsNeverTakeWater) {
  LevelInfo info = Drawn({"RGW", "GBR", "BRG"}, {PT::PlayerYellow});
  Layers(info, {"W..", "WGI", "W.."});
  BuildSettled(info);
  StepSeconds(0.6);
  Remove(1, 2);
  Remove(1, 1);
  StepSeconds(0.15);
  Remove(2, 1);
  StepSeconds(0.3);
  EXPECT_TRUE(Cell(1, 2)->Water);
  EXPECT_FALSE(Cell(1, 1)->Water) << "grass keeps water out";
  EXPECT_FALSE(Cell(2, 1)->Water) << "so does ice";
  engine::Vector3 from = Cell(1, 2)->transform().position();
  Cell(2, 2)->AddWater(board().RGOM(), from.x, from.y, from.z);
  EXPECT_FALSE(Cell(2, 2)->Water) << "the wall's cell is static";
}

TEST_F(CellLayersTest, TheLastGrassHitFloodsOnARemovalButNotOnASurvivedHit) {
  // Removal: grass is hit before the water digs; survived hit: the water digs first.
  for (bool removal : {true, false}) {
    LevelInfo info = Drawn({"RGB", "GBR"}, {PT::PlayerYellow});
    Layers(info, {"WG.", "..."});
    BuildSettled(info);
    StepSeconds(0.6);
    ContainerGrid* cell = Cell(1, 1);
    cell->GooHP = 1;
    if (removal) {
      Remove(1, 1);
    } else {
      layers().HpBallHit(Piece(1, 1));
    }
    StepSeconds(0.2);
    EXPECT_FALSE(cell->Goo);
    EXPECT_EQ(cell->Water, removal) << (removal ? "removal" : "survived hit");
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
  }
}

// ---------------------------------------------------------------- clouds

TEST_F(CellLayersTest, ACloudGoesWhenItsCellOrASideNeighbourIsClearedNotADiagonalOne) {
  LevelInfo info = Drawn({"RGBR", "GBRG", "BRGB"}, {PT::PlayerYellow});
  Layers(info, {"C...", "....", "..C."});
  BuildSettled(info);
  ASSERT_TRUE(Cell(2, 0)->cloud && Cell(2, 0)->cloudOb);
  Remove(1, 1);  // diagonal to (2, 0)
  EXPECT_TRUE(Cell(2, 0)->cloud);
  Remove(3, 0);  // beside it
  EXPECT_FALSE(Cell(2, 0)->cloud);
  EXPECT_FALSE(Cell(2, 0)->cloudOb);
}

TEST_F(CellLayersTest, CloudGroupsGrowOneCellAfterAPlayedTurnUnlessStoppedOrBlocked) {
  engine::Random::InitState(5);
  LevelInfo info = Drawn({"RRRRR", "GBRWG", "BGBGB", "GBGBG"}, {PT::PlayerYellow});
  info.r_Balls = 50;
  Layers(info, {".....", "CC..C", ".....", "....."});
  BuildSettled(info);
  // Blowing (1, 2) away stops the cloud beside it; the right one grows, never over the wall.
  Remove(2, 2);
  EXPECT_FALSE(Cell(1, 2)->cloud);
  EXPECT_TRUE(Cell(0, 2)->cloudStop);
  clouds().SpreadAllClouds();
  int left = 0, right = 0;
  for (int x = 0; x < 5; ++x) {
    for (int z = 0; z < 4; ++z) {
      if (!Cell(x, z)->cloud) continue;
      (x < 2 ? left : right) += 1;
    }
  }
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 2);
  EXPECT_FALSE(Cell(3, 2)->cloud) << "never over a wall";
  for (int x = 0; x < 5; ++x) {
    for (int z = 0; z < 4; ++z) EXPECT_FALSE(Cell(x, z)->cloudStop) << "stops are cleared after the pass";
  }
}

TEST_F(CellLayersTest, ClearingAPieceReachesOnlyTheCellsNextToItAtCornersEdgesAndInside) {
  // Clouds: the cleared cell and its four sides go; water: the cell takes in the 3 x 3 block
  // around it, column by column, cut at the board's edges. The four cleared places lie far
  // enough apart for each to reach clouds of its own.
  LevelInfo info = Drawn({"RGBR", "GBRG", "BRGB", "RGBR", "GBRG"}, {PT::PlayerYellow});
  Layers(info, {"CCCC", "CCCC", "CCCC", "CCCC", "CCCC"});
  BuildSettled(info);
  using Cells = std::vector<std::pair<int, int>>;
  const std::vector<std::pair<std::pair<int, int>, Cells>> cases = {
      {{0, 0}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {{3, 4}, {{2, 3}, {2, 4}, {3, 3}, {3, 4}}},
      {{0, 3}, {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}}},
      {{2, 2}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
  };
  for (const auto& [at, expected] : cases) {
    Remove(at.first, at.second);
    Cells taken;
    for (const auto& ref : Cell(at.first, at.second)->nextBalls) taken.emplace_back(ref->GridX, ref->GridZ);
    EXPECT_EQ(taken, expected) << "cleared (" << at.first << ", " << at.second << ")";
  }
  EXPECT_EQ(Drawing(CloudOf), (std::vector<std::string>{
                                  ".C..",  // (1, 4) is next to none of them
                                  "....",
                                  "....",
                                  ".C.C",  // (1, 1) and (3, 1) only touch corners
                                  "..CC",
                              }));
}

// ---------------------------------------------------------------- grass

TEST_F(CellLayersTest, GrassTakesTwoHitsStopsItsPatchAndLowersItsGoalOnce) {
  LevelInfo info = Drawn({"RGBR", "GBRG", "BRGB"}, {PT::PlayerYellow});
  Layers(info, {"GG..", "....", "...G"});
  BuildSettled(info);
  StepSeconds(0.6);
  goal().levelData[GoalId::Goo] = 3;
  ContainerGrid* cell = Cell(0, 2);
  ASSERT_TRUE(cell->Goo_GO);
  grass().RemoveGoo({}, cell);
  EXPECT_EQ(cell->GooHP, 1);
  EXPECT_FALSE(GB_Goo::ArtOf(cell)->layers->activeSelf());
  EXPECT_TRUE(Cell(1, 2)->GooStop) << "the whole patch stops";
  EXPECT_FALSE(Cell(3, 0)->GooStop);
  grass().RemoveGoo({}, cell);
  EXPECT_FALSE(cell->Goo);
  EXPECT_EQ(goal().levelData[GoalId::Goo], 2);
  grass().RemoveGoo({}, cell);
  EXPECT_EQ(goal().levelData[GoalId::Goo], 2) << "no grass left: nothing";
}

TEST_F(CellLayersTest, AnUntouchedPatchGrowsOneSideCellAndTheGrownGrassKeepsItsArt) {
  engine::Random::InitState(3);
  LevelInfo info = Drawn({"RGBRG", "GXRGB", "BRGBR"}, {PT::PlayerYellow});
  Layers(info, {"G....", ".....", "....H"});
  BuildSettled(info);
  StepSeconds(0.6);
  EXPECT_TRUE(grass().SpreadGoo());
  EXPECT_EQ(Drawing(GrassOf), (std::vector<std::string>{"GG...", ".....", "....G"}))
      << "the box below blocks, so the grass goes right; hay alone never grows";
  ContainerGrid* grown = Cell(1, 2);
  ASSERT_TRUE(grown->Goo_GO) << "grown grass keeps its art where hits look for it";
  grass().RemoveGoo({}, grown);
  grass().RemoveGoo({}, grown);
  EXPECT_FALSE(grown->Goo);
  EXPECT_FALSE(grown->Goo_GO);
}

TEST_F(CellLayersTest, TwoPatchesGrowTowardsEachOtherAndMergeWhenTheyTouch) {
  engine::Random::InitState(9);
  LevelInfo info = Drawn({"RGBRGB", "GBRGBR"}, {PT::PlayerYellow});
  Layers(info, {"GG.GG.", "......"});
  BuildSettled(info);
  StepSeconds(0.6);
  grass().SpreadGoo();
  // The first patch takes the candidate next to the second, (2, 1); touching it, they merge and
  // the second does not grow in this pass.
  EXPECT_EQ(Drawing(GrassOf), (std::vector<std::string>{"GGGGG.", "......"}));
}

TEST_F(CellLayersTest, CornerTouchingGrassShowsOneBridge) {
  LevelInfo info = Drawn({"RGB", "GBR"}, {PT::PlayerYellow});
  Layers(info, {"G..", ".G."});
  BuildSettled(info);
  StepSeconds(0.6);
  GooLayer* top = GB_Goo::ArtOf(Cell(0, 1));
  GooLayer* bottom = GB_Goo::ArtOf(Cell(1, 0));
  EXPECT_TRUE(bottom->topLeftBridge->activeSelf() != top->bottomRightBridge->activeSelf());
  EXPECT_TRUE(top->isBottomRightBridge && bottom->isTopLeftBridge);
}

// ---------------------------------------------------------------- switches

TEST_F(CellLayersTest, AGroupBreaksAtTheEndOfTheTurnItsLastSwitchLightsAndHitsAroundItOnce) {
  LevelInfo info = Drawn({"RGBR", "GBRG", "BWGB"}, {PT::PlayerYellow});
  Layers(info, {"1..2", "....", "1..."});
  BuildSettled(info);
  goal().levelData[GoalId::Switch] = 3;
  ContainerGrid* a = Cell(0, 2);
  ContainerGrid* b = Cell(0, 0);
  Remove(0, 2);
  EXPECT_TRUE(a->isSwitchedOn);
  EXPECT_TRUE(a->switchLayer->GetComponent<SwitchLayer>()->switchOn->activeSelf());
  EXPECT_FALSE(switches().CheckSavedGroups()) << "one of two lit";
  EXPECT_TRUE(switches().PhaseDone(0));
  Remove(2, 1);  // no switch there
  layers().HpBallHit(Piece(0, 0));  // a survived hit lights it too
  engine::Ref<BallManager> beside = Piece(0, 1);
  engine::Ref<BallManager> wall = Piece(1, 0);
  EXPECT_TRUE(switches().CheckSavedGroups());
  EXPECT_FALSE(switches().PhaseDone(0)) << "done 0.5 s after the break";
  EXPECT_EQ(goal().levelData[GoalId::Switch], 1);
  EXPECT_FALSE(a->switchLayer || b->switchLayer);
  Step(2);
  EXPECT_FALSE(beside) << "the piece between the two switches is hit (once)";
  EXPECT_TRUE(wall) << "walls take no hit";
  StepSeconds(0.5);
  EXPECT_TRUE(switches().PhaseDone(0));
  // A broken switch takes no further part.
  b->isSwitchedOn = false;
  switches().SwitchOnOff(b);
  EXPECT_FALSE(b->isSwitchedOn);
}

TEST_F(CellLayersTest, AClearedPearlLeavesItsSwitchUnlit) {
  LevelInfo info = Drawn({"RGB", "GBR"}, {PT::PlayerYellow});
  Layers(info, {"1..", "..."});
  BuildSettled(info);
  Place(PT::Pearl, 0, 1);
  Remove(0, 1);
  EXPECT_FALSE(Cell(0, 1)->isSwitchedOn);
}
