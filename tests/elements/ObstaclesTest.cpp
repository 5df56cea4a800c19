/*
 * Checks the pieces and cell layers that stand in the way of play: walls, ice, boxes, tubes and
 * one-side blocks. Walls are tested for the outline they choose from their neighbours, the others
 * for how many hits they take, which hits count and when they disappear. Hits arrive either by a
 * direct call to the element's handler or by removing a piece, which also reaches the neighbours.
 * The two routes can follow different waiting rules, so the tests step time between hits where a
 * wait applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/GB_Box.h"
#include "elements/GB_Ice.h"
#include "elements/GB_OneSideBlock.h"
#include "elements/GB_WeakWall.h"
#include "elements/IceLayer.h"
#include "elements/NewWall.h"
#include "elements/WeakWall.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using Looks = std::vector<std::string>;
constexpr unsigned L = NewWall::kLeft, R = NewWall::kRight, B = NewWall::kBottom, T = NewWall::kTop;
constexpr unsigned TL = NewWall::kTopLeft, TR = NewWall::kTopRight, BL = NewWall::kBottomLeft, BR = NewWall::kBottomRight;
}  // namespace

class ObstaclesTest : public ElementFixture {};

TEST(WallLookTest, TheLookIsOneTableOfNeighbourMasks) {
  struct Case {
    unsigned mask;
    Looks looks;
  };
  // A set bit means there is a wall on that side. A corner look is added only where both sides
  // next to it are walls and the diagonal is not: L and T without TL give cornerTL, and with TL
  // they give the plain angle.
  const Case cases[] = {
      {0, {"isolated"}},
      {TL | TR | BL | BR, {"isolated"}},  // corners alone change nothing
      {L, {"sides3L"}},
      {R, {"sides3R"}},
      {T, {"sides3T"}},
      {B, {"sides3B"}},
      {L | R, {"sides2H"}},
      {T | B, {"sides2V"}},
      {R | B | BR, {"angleTL"}},
      {L | B | BL, {"angleTR"}},
      {R | T | TR, {"angleBL"}},
      {L | T | TL, {"angleBR"}},
      {L | T, {"angleBR", "cornerTL"}},  // an L: the inner corner where the diagonal is open
      {R | B | T | TR | BR, {"side1L"}},
      {L | B | T | TL | BL, {"side1R"}},
      {L | R | B | BL | BR, {"side1T"}},
      {L | R | T | TL | TR, {"side1B"}},
      {L | R | T | B | TL | TR | BL | BR, {"fill"}},
      {L | R | T | B, {"fill", "cornerTL", "cornerTR", "cornerBL", "cornerBR"}},
  };
  // The look depends on the mask alone, so no board is needed here.
  for (const Case& c : cases) EXPECT_EQ(NewWall::LooksFor(c.mask), c.looks) << "mask " << c.mask;
}

TEST_F(ObstaclesTest, WallsOfALayoutShowTheirOutlineOnceTheBoardIsBuilt) {
  LevelInfo info = Drawn({"WWWR", "RRRR", "WWRR", "WWRR"}, {PT::PlayerRed});
  BuildSettled(info);
  auto shown = [this](int x, int z) { return Piece(x, z)->GetComponent<NewWall>()->Shown(); };
  // The first row of the drawing is the top one, z 3. Its left wall has a neighbour only to the
  // right, the middle one on both sides and the last only to the left.
  EXPECT_EQ(shown(0, 3), (Looks{"sides3R"}));
  EXPECT_EQ(shown(1, 3), (Looks{"sides2H"}));
  EXPECT_EQ(shown(2, 3), (Looks{"sides3L"}));
  // The 2 x 2 block: an angle each, no inner corner.
  EXPECT_EQ(shown(0, 0), (Looks{"angleBL"}));
  EXPECT_EQ(shown(1, 0), (Looks{"angleBR"}));
  EXPECT_EQ(shown(0, 1), (Looks{"angleTL"}));
  EXPECT_EQ(shown(1, 1), (Looks{"angleTR"}));
  EXPECT_TRUE(Cell(0, 0)->wall && Cell(0, 0)->staticCell);
}

TEST_F(ObstaclesTest, IceTakesThreeHitsAndLowersItsGoalOnce) {
  LevelInfo info = Drawn({"RGB", "GBR"}, {PT::PlayerYellow});
  Layers(info, {"I..", "..."});
  info.Ice = 1;
  BuildSettled(info);
  // Set by hand to one iced cell, so the count must stay at 1 through the first two layers and
  // drop with the third.
  goal().levelData[GoalId::Ices] = 1;
  ContainerGrid* cell = Cell(0, 1);
  ASSERT_EQ(cell->IceLayers, 3);
  ASSERT_TRUE(cell->IceLayer);
  IceLayer* art = cell->IceLayer->GetComponent<IceLayer>();
  // Held separately from the cell so that the art's destruction can still be seen after the last
  // layer is gone.
  engine::Ref<engine::GameObject> artObject = cell->IceLayer;
  // The art is indexed by the layers left: entry 3 shows at three layers, entry 2 at two.
  EXPECT_TRUE(art->ices[3]->activeSelf());
  // A removal on the cell takes one layer, a survived hit another.
  Remove(0, 1);
  EXPECT_EQ(cell->IceLayers, 2);
  EXPECT_TRUE(art->ices[2]->activeSelf() && !art->ices[3]->activeSelf());
  layers().Element<GB_Ice>()->OnHitSurvived(nullptr, cell, {});
  EXPECT_EQ(cell->IceLayers, 1);
  EXPECT_EQ(goal().levelData[GoalId::Ices], 1);
  layers().Element<GB_Ice>()->RemoveIce({}, cell);
  EXPECT_EQ(cell->IceLayers, 0);
  EXPECT_EQ(goal().levelData[GoalId::Ices], 0);
  layers().Element<GB_Ice>()->RemoveIce({}, cell);
  EXPECT_EQ(goal().levelData[GoalId::Ices], 0) << "a fourth hit does nothing";
  Step(1);
  EXPECT_FALSE(artObject) << "the ice art goes with the last layer";
}

TEST_F(ObstaclesTest, ALogLeavesTheIceOfItsCellAlone) {
  LevelInfo info = Drawn({"RGB", "GBR"}, {PT::PlayerYellow});
  Layers(info, {"I..", "..."});
  BuildSettled(info);
  // The log is put on the iced cell after the build, so the removal below hits a log where the
  // previous test hit a colour piece.
  Place(PT::Log, 0, 1);
  Remove(0, 1);
  EXPECT_EQ(Cell(0, 1)->IceLayers, 3);
}

TEST_F(ObstaclesTest, ABoxLosesALayerPerHitWithNoCooldownAndGoesWithItsLast) {
  LevelInfo info = Drawn({"GXG", "RRR"}, {PT::PlayerYellow});
  BuildSettled(info);
  // The goal counts boxes and not layers: three hits on this one box take it from 5 to 4.
  goal().levelData[GoalId::Boxes] = 5;
  engine::Ref<BallManager> box = Piece(1, 1);
  box->playerLayers = 3;
  layers().Element<GB_Box>()->RemoveBoxes(box.Get());
  EXPECT_EQ(box->playerLayers, 2);
  EXPECT_TRUE(box->willBeBlast);
  layers().Element<GB_Box>()->RemoveBoxes(box.Get());  // a direct hit inside the 0.2 s still counts
  EXPECT_EQ(box->playerLayers, 1);
  // Outlasts the 0.2 s mark, which clears by itself while the box survives.
  StepSeconds(0.25);
  EXPECT_FALSE(box->willBeBlast);
  layers().Element<GB_Box>()->RemoveBoxes(box.Get());
  Step(2);
  EXPECT_FALSE(box);
  EXPECT_EQ(goal().levelData[GoalId::Boxes], 4);
}

TEST_F(ObstaclesTest, TwoNeighboursOfABoxClearedAtOnceTakeOneLayer) {
  LevelInfo info = Drawn({"GXG", "RRR"}, {PT::PlayerYellow});
  BuildSettled(info);
  engine::Ref<BallManager> box = Piece(1, 1);
  box->playerLayers = 3;
  Remove(0, 1);
  Remove(2, 1);
  // Unlike the direct calls in the test above, neighbour hits in the same instant count once: 3 to
  // 2, not 1.
  EXPECT_EQ(box->playerLayers, 2);
  // A removal diagonal to it does nothing.
  StepSeconds(0.3);
  // The wait before this makes sure the box could be hit again, so an unchanged count proves that
  // the diagonal is ignored.
  Remove(0, 0);
  EXPECT_EQ(box->playerLayers, 2);
}

TEST_F(ObstaclesTest, ATubeTakesOneHitPerQuarterSecondAndGoesAfterItsThird) {
  LevelInfo info = Drawn({"GRG", "RTR", "GRG"}, {PT::PlayerYellow});
  BuildSettled(info);
  engine::Ref<BallManager> tube = Piece(1, 1);
  WeakWall* hp = tube->GetComponent<WeakWall>();
  ASSERT_NE(hp, nullptr) << "the layout's tube carries its hit points";
  // Three neighbours cleared in the same instant: one hit.
  Remove(0, 1);
  Remove(2, 1);
  Remove(1, 0);
  EXPECT_EQ(hp->hp, 2);
  EXPECT_TRUE(hp->hp2Image->activeSelf());
  // Just over the quarter second; a hit made sooner would be swallowed, even as a direct call.
  StepSeconds(0.26);
  layers().Element<GB_WeakWall>()->DamegeWall(tube.Get());
  EXPECT_EQ(hp->hp, 1);
  StepSeconds(0.26);
  layers().Element<GB_WeakWall>()->DamegeWall(tube.Get());
  EXPECT_EQ(hp->hp, 0);
  // At zero hit points the tube still shows its last image, and the piece goes between 0.05 and
  // 0.15 s later.
  EXPECT_TRUE(hp->hp1Image->activeSelf());
  StepSeconds(0.05);
  EXPECT_TRUE(tube) << "shown broken for 0.1 s";
  StepSeconds(0.1);
  EXPECT_FALSE(tube);
}

TEST_F(ObstaclesTest, AOneSideBlockBreaksOnlyFromItsOpenSide) {
  LevelInfo info = Drawn({"GGGG", "RBBR", "GGGG"}, {PT::PlayerYellow});
  // The board is four columns wide, so tile 5 is x 1 in row 1 (1 * 4 + 1) and tile 6 is its right
  // neighbour.
  info.Tiles[5].ColorTileType = PT::OneSideBlock;              // (1, 1), open to the left
  info.Tiles[5].DirectionVariation = PlayerDirection::Left;
  info.Tiles[6].DirectionVariation = PlayerDirection::Original;
  info.Tiles[6].ColorTileType = PT::OneSideBlock;              // (2, 1), no open side
  BuildSettled(info);
  engine::Ref<BallManager> left = Piece(1, 1), closed = Piece(2, 1);
  ASSERT_EQ(left->CurBallDirection, PlayerDirection::Left);
  EXPECT_EQ(left->GetSprite(), layers().Element<GB_OneSideBlock>()->sideBoxSprite);
  left->playerLayers = 2;
  closed->playerLayers = 2;
  // Cleared beside the closed block, or above the open one: a shake only.
  Remove(3, 1);
  EXPECT_EQ(closed->playerLayers, 2);
  Remove(1, 2);
  EXPECT_EQ(left->playerLayers, 2);
  StepSeconds(0.6);
  Remove(0, 1);
  EXPECT_EQ(left->playerLayers, 1);
  StepSeconds(0.3);
  // With the earlier removal at (3, 1), the closed block has now been tried from the right, above
  // and below; its left neighbour is the other block.
  Remove(2, 2);
  Remove(2, 0);
  EXPECT_EQ(closed->playerLayers, 2) << "no open side: never worn by neighbours";
}
