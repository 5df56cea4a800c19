/*
 * Tests eggs from the layout to the hatch. The tile's value sets how many shells are left, a
 * cleared neighbour or RemoveDot takes one off, and a cool-down limits how fast they go. An egg
 * without shells is only marked ready; BlastAllReadyBombs then hatches the ready ones, and
 * PhaseDone tells when that is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/GB_Box.h"
#include "elements/GB_NestingDots.h"
#include "elements/NestingDot.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;

// Counts the shell pictures that are switched on, skipping empty slots, so tests can compare what
// is seen with playerLayers.
int ShownLooks(BallManager* piece) {
  int n = 0;
  for (const auto& look : piece->layersImages) n += look && look->activeSelf();
  return n;
}
}  // namespace

class EggsTest : public ElementFixture {
 protected:
  // Puts an egg on tile (x, z) of a drawn level, with the tile's value.
  static void Egg(LevelInfo& info, int x, int z, int value = 0) {
    // Tiles are stored from the top row down while z counts up from the bottom. On a 3 x 3 level,
    // (2, 2) gives 2 + 0 * 3 = 2, the last tile of the top row.
    TileData& tile = info.Tiles.at(x + (info.Grid_Height - 1 - z) * info.Grid_Width);
    tile.ColorTileType = PT::Chick;
    tile.TileValue = value;
  }
  GB_NestingDots& eggs() { return *layers().Element<GB_NestingDots>(); }
};

TEST_F(EggsTest, TheLayoutTileValueTakesShellsOffAtTheStart) {
  struct Case {
    int value, shells;
  };
  // Values 1 and 2 leave that many shells; 0 and 5 both leave all three, though the piece keeps
  // the raw value.
  for (const Case c : {Case{0, 3}, Case{2, 2}, Case{1, 1}, Case{5, 3}}) {
    Restart();
    LevelInfo info = Drawn({"YYY", "YYY", "YYY"}, {PT::PlayerYellow});
    Egg(info, 1, 1, c.value);
    BuildSettled(info);
    BallManager* egg = Piece(1, 1);
    ASSERT_EQ(egg->CurBallType, PT::Chick);
    EXPECT_EQ(egg->playerLayers, c.shells) << "value " << c.value;
    EXPECT_EQ(ShownLooks(egg), c.shells) << "value " << c.value;
    EXPECT_EQ(egg->ballValueAmount, c.value);
  }
}

TEST_F(EggsTest, AnEggTakesOneShellPerQuarterSecond) {
  LevelInfo info = Drawn({"GRG", "RGR", "GRG"}, {PT::PlayerYellow});
  Egg(info, 1, 1);
  BuildSettled(info);
  engine::Ref<BallManager> egg = Piece(1, 1);
  // Three neighbours cleared in the same instant: one shell.
  Remove(0, 1);
  Remove(2, 1);
  Remove(1, 0);
  EXPECT_EQ(egg->playerLayers, 2);
  EXPECT_EQ(egg->GetComponent<NestingDot>()->stage, 2);
  StepSeconds(0.2);
  eggs().RemoveDot(egg.Get());
  EXPECT_EQ(egg->playerLayers, 2) << "still inside the cool-down";
  StepSeconds(0.1);
  // This is 0.3 s after the hit that counted. The refused call at 0.2 s did not restart the
  // cool-down, or this one would be refused too.
  eggs().RemoveDot(egg.Get());
  EXPECT_EQ(egg->playerLayers, 1);
  EXPECT_EQ(ShownLooks(egg.Get()), 1);
}

TEST_F(EggsTest, AnEmptyEggWaitsForTheChicksPhaseThenHitsItsEightNeighbours) {
  //  W X E
  //  Y E Y
  //  Y Y Y
  LevelInfo info = Drawn({"WXY", "YYY", "YYY"}, {PT::PlayerYellow});
  // Value 1 leaves a single shell, so one RemoveDot empties each egg.
  Egg(info, 1, 1, 1);
  Egg(info, 2, 2, 1);
  info.NestingDos = 5;
  BuildSettled(info);
  engine::Ref<BallManager> egg = Piece(1, 1), other = Piece(2, 2), box = Piece(1, 2), wall = Piece(0, 2);
  ASSERT_EQ(box->CurBallType, PT::Box);
  // The box touches both eggs; with three layers it outlasts two hatches and one layer is left to
  // check.
  box->playerLayers = 3;
  int goalBefore = goal().levelData[GoalId::Chicks];
  eggs().RemoveDot(egg.Get());
  eggs().RemoveDot(other.Get());
  EXPECT_EQ(egg->playerLayers, 0);
  EXPECT_TRUE(egg->GetComponent<NestingDot>()->readyToBlast);
  StepSeconds(0.5);
  ASSERT_TRUE(egg) << "an empty egg hatches only in the chicks phase";
  EXPECT_TRUE(eggs().BlastAllReadyBombs());
  EXPECT_FALSE(eggs().PhaseDone(0));
  Step(3);
  EXPECT_FALSE(egg);
  EXPECT_FALSE(other) << "both ready eggs hatch in the same phase";
  EXPECT_EQ(goal().levelData[GoalId::Chicks], goalBefore - 2);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->playerLayers, 1) << "the box beside both eggs loses one layer per hatch";
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->CurBallType, PT::Wall);
  StepSeconds(1.0);
  EXPECT_TRUE(eggs().PhaseDone(0));
  EXPECT_FALSE(eggs().BlastAllReadyBombs()) << "nothing left to hatch";
  // With no egg to hatch the phase is done at once, so the turn has nothing to wait for.
  EXPECT_TRUE(eggs().PhaseDone(0));
}
