/*
 * Checks when a pearl leaves the board and what it does to the goal. Pearls are either written
 * into the level before the build, where settling already runs a collecting pass, or placed on a
 * settled board so that the test calls the pass itself. Both tests then read the remaining
 * SpecialItems goal.
 */
#include <gtest/gtest.h>

#include "board/GameBoardEffects.h"
#include "elements/GB_SIteam.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

class PearlsTest : public ElementFixture {
 protected:
  static void Pearl(LevelInfo& info, int x, int z) {
    // Tiles run row by row from the top while z counts up from the bottom, hence the flip: on a
    // 3x3 board (1, 2) is tile 1 and (0, 0) is tile 6.
    info.Tiles.at(x + (info.Grid_Height - 1 - z) * info.Grid_Width).ColorTileType = PlayerType::Pearl;
  }
  GB_SIteam& pearls() { return *layers().Element<GB_SIteam>(); }
};

TEST_F(PearlsTest, APearlIsCollectedOnlyAboveStaticCells) {
  // Column 0: two walls under the pearl; column 1: a wall over an open cell.
  LevelInfo info = Drawn({"YYY", "WWY", "WYY"}, {PlayerType::PlayerYellow});
  Pearl(info, 0, 2);
  Pearl(info, 1, 2);
  info.SpecialItem = 5;
  BuildSettled(info);
  EXPECT_NE(KindAt(0, 2), PlayerType::Pearl) << "collected in the first pass";
  EXPECT_EQ(KindAt(1, 2), PlayerType::Pearl);
  EXPECT_FALSE(pearls().ReachedPoint(Piece(1, 2), 2));
  EXPECT_EQ(goal().levelData[GoalId::SpecialItems], 4);
}

TEST_F(PearlsTest, PearlsOnTheBottomRowGoInOnePhaseAndOnlyOnce) {
  LevelInfo info = Drawn({"YYY", "YYY", "YYY"}, {PlayerType::PlayerYellow});
  info.SpecialItem = 5;
  BuildSettled(info);
  // Placed after settling, because the build would collect ready pearls before the test could
  // count them.
  engine::Ref<BallManager> a = Place(PlayerType::Pearl, 0, 0), b = Place(PlayerType::Pearl, 2, 0);
  engine::Ref<BallManager> high = Place(PlayerType::Pearl, 1, 1);
  ASSERT_TRUE(a && b && high);
  EXPECT_TRUE(pearls().CollectAllReadyPearls());
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(high->gameObject()->activeSelf());
  // An overlapping pass while the two wait for their removal collects nothing more.
  EXPECT_FALSE(pearls().CollectAllReadyPearls());
  EXPECT_EQ(layers().Effects()->iconsToGoal, 2) << "one icon per pearl";
  StepSeconds(0.55);
  EXPECT_TRUE(a && b) << "removed 0.6 s after they vanished";
  StepSeconds(0.1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(goal().levelData[GoalId::SpecialItems], 3);
}
