/*
 * Checks single board cells: which cells count as neighbours, how water enters a cell and runs on,
 * and how goals are recounted from the cells. AddWater floods a cell, creates its water art at the
 * source position, adds to the shared waterTimer and passes the water to the cells queued in
 * nextBalls. Only queued cells with LookForWater set take it, and flooding clears both the flag
 * and the queue.
 */
#include <gtest/gtest.h>

#include "board/ContainerGrid.h"
#include "board/GameBoardLayers.h"
#include "board/RefGOManager.h"
#include "elements/GB_Water.h"
#include "tests/board/BoardFixture.h"

class ContainerGridTest : public BoardFixture {
 protected:
  ContainerGrid* Cell(int x, int z) { return board().ContainerGrids().at(x, z).Get(); }
  GB_Water& water() { return *board().GBLayer()->Element<GB_Water>(); }
  RefGOManager* refs() { return board().RGOM(); }
  // Water art is the cell's child object made from the water template.
  engine::GameObject* WaterArt(int x, int z) {
    engine::Transform* art = Cell(x, z)->transform().Find(refs()->waterPrefab);
    return art ? art->gameObject() : nullptr;
  }
};

TEST_F(ContainerGridTest, NeighbourTestsOfCells) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  ContainerGrid* c = Cell(1, 1);
  struct Case {
    int x, z;
    bool neighbor, plus;
  };
  // A cell counts as its own neighbour in both tests. IsNeighbor also accepts diagonals such as
  // (0,0), while IsNeighborPlus takes only the four straight sides.
  for (Case k : {Case{1, 1, true, true}, Case{0, 1, true, true}, Case{1, 2, true, true}, Case{0, 0, true, false},
                 Case{2, 2, true, false}}) {
    EXPECT_EQ(c->IsNeighbor(Cell(k.x, k.z)), k.neighbor) << k.x << "," << k.z;
    EXPECT_EQ(c->IsNeighborPlus(Cell(k.x, k.z)), k.plus) << k.x << "," << k.z;
    EXPECT_EQ(c->IsNeighbor(Piece(k.x, k.z)), k.neighbor);
  }
  EXPECT_FALSE(Cell(0, 0)->IsNeighbor(Cell(2, 0)));
  EXPECT_FALSE(Cell(0, 0)->IsNeighborPlus(Cell(0, 2)));
  // IsNeighbor is overloaded for cells and pieces, so a bare nullptr would be ambiguous and the
  // cast picks the cell version.
  EXPECT_FALSE(c->IsNeighbor(static_cast<const ContainerGrid*>(nullptr)));
  EXPECT_FALSE(c->IsNeighborPlus(nullptr));
  EXPECT_EQ(c->GetBall(), Piece(1, 1));
}

TEST_F(ContainerGridTest, IcedGrassyAndStaticCellsStayDry) {
  Build(Uniform(3, 1, PlayerType::PlayerBlue));
  // Each cell has just one of the three blocking states, so each state must keep the water out by
  // itself.
  Cell(0, 0)->IceLayers = 1;
  Cell(1, 0)->Goo = true;
  Cell(2, 0)->staticCell = true;
  for (int x = 0; x < 3; ++x) {
    Cell(x, 0)->LookForWater = true;
    Cell(x, 0)->AddWater(refs(), 0, 0, 0);
    EXPECT_FALSE(Cell(x, 0)->Water);
    // A refused cell goes on looking for water, so it can still be flooded later.
    EXPECT_TRUE(Cell(x, 0)->LookForWater);
    EXPECT_EQ(WaterArt(x, 0), nullptr);
  }
  EXPECT_EQ(water().waterTimer, 0);
}

TEST_F(ContainerGridTest, FloodedCellGetsWaterArtThatFlowsInAfterAHalfSecond) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  engine::Vector3 source = Cell(0, 1)->transform().position();
  Cell(1, 1)->AddWater(refs(), source.x, source.y, source.z);
  EXPECT_TRUE(Cell(1, 1)->Water);
  // One flooded cell adds 0.1 to the timer.
  EXPECT_FLOAT_EQ(water().waterTimer, 0.1f);
  engine::GameObject* art = WaterArt(1, 1);
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->transform().position(), source);
  // The art waits at the source for half a second and then glides into its cell. At 0.45 s it has
  // not moved; at 1.05 s in total it has arrived at local position zero.
  StepSeconds(0.45);
  EXPECT_EQ(art->transform().position(), source);
  StepSeconds(0.6);
  EXPECT_NEAR(art->transform().localPosition().Magnitude(), 0, 1e-5f);
}

TEST_F(ContainerGridTest, WaterRunsOnAlongQueuedCellsThatLookForIt) {
  Build(Uniform(4, 1, PlayerType::PlayerBlue));
  ContainerGrid *a = Cell(0, 0), *b = Cell(1, 0), *c = Cell(2, 0), *d = Cell(3, 0);
  a->nextBalls = {b, c};
  b->nextBalls = {d};
  b->LookForWater = true;
  // d is queued by both b and c, but c stays dry and passes nothing on, so d can only be reached
  // through b.
  d->LookForWater = true;
  c->nextBalls = {d};  // c does not look for water: it is never flooded and keeps its queue
  a->AddWater(refs(), 0, 0, 0);
  EXPECT_TRUE(a->Water && b->Water && d->Water);
  EXPECT_FALSE(c->Water);
  // Three flooded cells, a, b and d, at 0.1 each.
  EXPECT_FLOAT_EQ(water().waterTimer, 0.3f);
  // Each cell's water comes from the cell that queued it.
  EXPECT_EQ(WaterArt(1, 0)->transform().position(), a->transform().position());
  EXPECT_EQ(WaterArt(3, 0)->transform().position(), b->transform().position());
  for (ContainerGrid* flooded : {a, b, d}) {
    EXPECT_FALSE(flooded->LookForWater);
    EXPECT_TRUE(flooded->nextBalls.empty());
  }
  EXPECT_EQ(c->nextBalls.size(), 1u);
}

TEST_F(ContainerGridTest, WaterCyclesAndLongChainsEnd) {
  Build(Uniform(20, 20, PlayerType::PlayerBlue));
  // A snake through every cell, closed back onto its start.
  std::vector<ContainerGrid*> path;
  for (int z = 0; z < 20; ++z) {
    // Even rows run left to right and odd rows right to left, so the path steps to an adjacent
    // cell each time. It ends at (0,19).
    for (int i = 0; i < 20; ++i) path.push_back(Cell(z % 2 == 0 ? i : 19 - i, z));
  }
  for (size_t i = 0; i < path.size(); ++i) {
    path[i]->LookForWater = true;
    // The modulo links the last cell to the first. That cell is flooded already and has stopped
    // looking for water, which ends the cycle.
    path[i]->nextBalls = {path[(i + 1) % path.size()]};
  }
  path[0]->AddWater(refs(), 0, 0, 0);
  for (ContainerGrid* cell : path) {
    EXPECT_TRUE(cell->Water);
    EXPECT_FALSE(cell->LookForWater);
  }
  // 400 cells at 0.1 each make 40, so no cell was flooded twice. The tolerance covers 400 rounded
  // additions.
  EXPECT_NEAR(water().waterTimer, 40.f, 1e-3f);
}

TEST_F(ContainerGridTest, GoalRecountReadsCloudsDryCellsAndGrassFromTheBoard) {
  LevelInfo info = Uniform(3, 2, PlayerType::PlayerBlue);
  info.Cloud = info.Water = info.Goo = true;
  Build(info);
  Cell(0, 0)->cloud = true;
  Cell(1, 0)->wall = true;     // walls count for nothing but clouds
  Cell(1, 0)->cloud = true;
  Cell(2, 0)->staticCell = true;
  Cell(0, 1)->Water = true;
  Cell(1, 1)->Goo = true;
  Cell(1, 1)->GooHP = 2;
  Cell(2, 1)->Goo = true;      // grass without hit points left
  goal().UpdateGoaldsText(false);
  EXPECT_EQ(goal().levelData[GoalId::Cloud], 2);
  // Of six cells, the wall (1,0), the static (2,0) and the flooded (0,1) drop out, which leaves
  // three dry ones.
  EXPECT_EQ(goal().levelData[GoalId::Water], 3);  // (0,0), (1,1), (2,1)
  // Grass is counted by cell and not by hit points: (1,1) has 2 but adds 1.
  EXPECT_EQ(goal().levelData[GoalId::Goo], 1);
  // Dry cells remain on the board, yet the water count must drop to 0 once the level has no water
  // goal.
  goal().levelInfo.Water = false;
  goal().UpdateGoaldsText(false);
  EXPECT_EQ(goal().levelData[GoalId::Water], 0);
}
