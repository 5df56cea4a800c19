/*
 * Checks ovens, which are blocks of two by two cells led by their bottom-left cell. The main cell
 * holds one counter for the block: 11 at the start, one for the door and ten for the loaves. A hit
 * on any cell lowers that counter, each cell has its own one-second wait, and the bread goal
 * follows the loaves but not the door. Once the counter is at zero, a separate phase removes the
 * whole block after a delay. The tests cover the grouping scan, the counting, the overlap of two
 * phases and a full played turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/GB_Oven.h"
#include "elements/Oven.h"
#include "engine/core/Log.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;

// Counts the loaf objects still switched on; a missing entry counts as zero and is not read.
int LoavesShown(const Oven* oven) {
  int n = 0;
  for (const auto& loaf : oven->breadPieces) n += loaf && loaf->activeSelf();
  return n;
}
}  // namespace

class OvensTest : public ElementFixture {
 protected:
  GB_Oven& ovens() { return *layers().Element<GB_Oven>(); }
  Oven* OvenAt(int x, int z) { return Piece(x, z) ? Piece(x, z)->GetComponent<Oven>() : nullptr; }
  // One oven in the bottom-left corner of a 4 x 4 yellow board.
  void OneOven() {
    BuildSettled(Drawn({"YYYY", "YYYY", "KKYY", "KKYY"}, {PT::PlayerYellow}));
  }
  // Hits every cell of the block at (0, 0) in one instant.
  void HitAllCells() {
    // Since the wait is kept per cell, one call can lower the shared counter by up to four, and a
    // second call in the same second by nothing.
    for (auto [x, z] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) ovens().GiveBread(Piece(x, z));
  }
};

TEST_F(OvensTest, BlocksAreGroupedFromTheBottomLeftAndTheFirstFaultyOneEndsTheScan) {
  struct Case {
    const char* label;
    std::vector<std::string> rows;
    int bread;
    bool faulty;
    std::vector<std::pair<int, int>> mains;
  };
  // The scan goes column by column from the left, upwards in each. A lone oven at (0, 2) therefore
  // ends it before the full block at (3, 1) is reached, and no bread is counted. In the three-cell
  // case the square starting at (0, 1) lacks (1, 2), which stops the scan before the full block at
  // (2, 1).
  const Case cases[] = {
      {"two blocks", {"KKYKK", "KKYKK", "YYYYY"}, 20, false, {{0, 1}, {3, 1}}},
      {"a lone oven after a block", {"KKYYK", "KKYYY", "YYYYY"}, 10, true, {{0, 1}}},
      {"a lone oven first in the scan", {"KYYKK", "YYYKK", "YYYYY"}, 0, true, {}},
      {"a block over the last columns", {"YYYYK", "YYYKK", "YYYKK"}, 10, true, {{3, 0}}},
      {"a three-cell block before a full one", {"KYKKY", "KKKKY", "YYYYY"}, 0, true, {}},
      {"no oven", {"YYY", "YYY"}, 0, false, {}},
  };
  for (const Case& c : cases) {
    Restart();
    engine::Log::Clear();
    BuildSettled(Drawn(c.rows, {PT::PlayerYellow}));
    EXPECT_EQ(goal().levelData[GoalId::Bread], c.bread) << c.label;
    EXPECT_EQ(engine::Log::Count(GB_Oven::kFaultyLine), c.faulty ? 1 : 0) << c.label;
    int mains = 0;
    for (int x = 0; x < board().GridXSize(); ++x) {
      for (int z = 0; z < board().GridZSize(); ++z) mains += OvenAt(x, z) && OvenAt(x, z)->isMain;
    }
    EXPECT_EQ(mains, static_cast<int>(c.mains.size())) << c.label;
    for (auto [x, z] : c.mains) {
      Oven* main = OvenAt(x, z);
      ASSERT_TRUE(main && main->isMain) << c.label << " at " << x << ", " << z;
      // The order of the side cells is checked as well as their number, so a change to the
      // grouping that reorders them fails here.
      ASSERT_EQ(main->sideOvens().size(), 3u);
      EXPECT_EQ(main->sideOvens()[0].Get(), Piece(x + 1, z + 1)) << "top right first";
      EXPECT_EQ(main->sideOvens()[1].Get(), Piece(x + 1, z)) << "then bottom right";
      EXPECT_EQ(main->sideOvens()[2].Get(), Piece(x, z + 1)) << "then top left";
      EXPECT_EQ(OvenAt(x + 1, z + 1)->mainOven(), Piece(x, z));
    }
  }
  // This runs on the board of the last case, which has no oven.
  EXPECT_TRUE(ovens().DestroyAllEmptyOvens() == false && ovens().PhaseDone(0)) << "nothing to do: done at once";
}

TEST_F(OvensTest, ElevenCountedHitsDropTheDoorAndTakeTheTenLoavesThenThePhaseRemovesTheOven) {
  OneOven();
  Oven* main = OvenAt(0, 0);
  ASSERT_TRUE(main && main->isMain);
  engine::Ref<BallManager> cells[] = {Piece(0, 0), Piece(1, 0), Piece(0, 1), Piece(1, 1)};
  EXPECT_EQ(goal().levelData[GoalId::Bread], 10);
  HitAllCells();
  // 11 - 4 = 7, while the goal goes from 10 to 7 because one of the four hits was spent on the
  // door.
  EXPECT_EQ(Piece(0, 0)->ballValueAmount, 7) << "one hit per cell, four in one instant";
  EXPECT_FALSE(main->doorParent->activeSelf()) << "the first counted hit drops the door";
  EXPECT_EQ(goal().levelData[GoalId::Bread], 7) << "the door counts no bread";
  HitAllCells();
  EXPECT_EQ(Piece(0, 0)->ballValueAmount, 7) << "each cell waits a second";
  StepSeconds(1.01);
  HitAllCells();
  StepSeconds(1.01);
  HitAllCells();
  // The rounds go 11, 7, 3, 0: in the last one only three of the four hits find a loaf, and the
  // counter stops at zero.
  EXPECT_EQ(Piece(0, 0)->ballValueAmount, 0);
  EXPECT_EQ(goal().levelData[GoalId::Bread], 0) << "ten loaves in all";
  StepSeconds(1.01);
  EXPECT_EQ(LoavesShown(main), 0);
  HitAllCells();
  EXPECT_EQ(goal().levelData[GoalId::Bread], 0) << "an empty oven gives nothing";
  EXPECT_TRUE(ovens().DestroyAllEmptyOvens());
  EXPECT_FALSE(ovens().PhaseDone(0));
  // Together with the next step this brackets the removal between 0.69 and 0.71 s; the later steps
  // bracket the end of the phase between 1.28 and 1.30 s.
  StepSeconds(0.69);
  EXPECT_TRUE(cells[0] && cells[3]);
  StepSeconds(0.02);
  for (const auto& cell : cells) EXPECT_FALSE(cell) << "removed 0.7 s after the frame that starts it";
  StepSeconds(0.57);
  EXPECT_FALSE(ovens().PhaseDone(0));
  StepSeconds(0.02);
  EXPECT_TRUE(ovens().PhaseDone(0)) << "1.3 s after the phase";
}

TEST_F(OvensTest, AnOverlappingPassDoesNotStartAnOvensRemovalAgain) {
  OneOven();
  // Empties the oven directly, skipping the eleven hits.
  Piece(0, 0)->ChangeValueAmount(0);
  engine::Ref<BallManager> main = Piece(0, 0);
  EXPECT_TRUE(ovens().DestroyAllEmptyOvens());
  StepSeconds(0.3);
  EXPECT_FALSE(ovens().DestroyAllEmptyOvens());
  // The second pass started nothing, so the phase reports done only 0.3 s after the first pass,
  // while the removal begun there still runs to its end.
  EXPECT_TRUE(ovens().PhaseDone(0));
  StepSeconds(0.5);
  EXPECT_FALSE(main);
}

TEST_F(OvensTest, NeighboursClearedAroundTheBlockHitTheCellTheyTouch) {
  //  Y Y Y Y
  //  Y K K Y
  //  Y K K Y
  //  Y Y Y Y
  BuildSettled(Drawn({"YYYY", "YKKY", "YKKY", "YYYY"}, {PT::PlayerYellow}));
  ASSERT_TRUE(OvenAt(1, 1) && OvenAt(1, 1)->isMain);
  // Two neighbours of the bottom-left cell: one hit.
  Remove(0, 1);
  Remove(1, 0);
  // Both removals touch the cell (1, 1), whose wait absorbs the second. This hit only drops the
  // door, so the goal is still 10.
  EXPECT_EQ(Piece(1, 1)->ballValueAmount, 10);
  // One neighbour of each of the three other cells: three more in the same instant.
  Remove(3, 1);
  Remove(2, 3);
  Remove(0, 2);
  // The other three cells had not been hit yet, so none of them is waiting: 10 - 3 = 7, and this
  // time the goal falls by three as well.
  EXPECT_EQ(Piece(1, 1)->ballValueAmount, 7);
  EXPECT_EQ(goal().levelData[GoalId::Bread], 7);
}

TEST_F(OvensTest, ACounterAboveTheLoavesTheArtHasIsCutAtTheGrouping) {
  BuildSettled(Drawn({"YYY", "YYY", "YYY"}, {PT::PlayerYellow}));
  for (auto [x, z] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) Place(PT::Oven, x, z);
  // Set on the future main cell before the grouping runs, since that is where the counter is read
  // and limited.
  Piece(0, 0)->ChangeValueAmount(15);
  engine::Log::Clear();
  ovens().InitializeOvensOnBoard();
  EXPECT_EQ(Piece(0, 0)->ballValueAmount, Oven::kLoaves + 1);
  EXPECT_EQ(engine::Log::Count("cut to 11"), 1);
  // Starting from 11, three rounds are enough (7, 3, 0); the fourth shows that extra hits push
  // neither the counter nor the goal below zero.
  for (int second = 0; second < 4; ++second) {
    HitAllCells();
    StepSeconds(1.01);
  }
  EXPECT_EQ(goal().levelData[GoalId::Bread], 0) << "the goal and the oven empty together";
  EXPECT_EQ(Piece(0, 0)->ballValueAmount, 0);
}

TEST_F(OvensTest, APlayedTurnCountsOneHitPerCellTouchedInBothSequenceVersions) {
  for (bool v2 : {true, false}) {
    Restart();
    ABTestManager::ResetConfigs();
    // The version is chosen before the board is built, so the build and the turn both run under
    // it.
    ABTestManager::GamePlayMechanics.NewMechanicsSequence = v2;
    OneOven();
    int finished = board().Turn()->SequencesFinished();
    // Up the column beside the oven: the cells (1, 0) and (1, 1) each lose one.
    Drag({{2, 0}, {2, 1}, {2, 2}});
    ASSERT_TRUE(Settle()) << "version " << (v2 ? 2 : 1);
    EXPECT_GT(board().Turn()->SequencesFinished(), finished);
    // The link's third piece, (2, 2), lies beside a yellow cell and not an oven, so the counter
    // takes two hits: 11 - 2 = 9. One was the door, so the goal goes from 10 to 9.
    EXPECT_EQ(Piece(0, 0)->ballValueAmount, 9) << "the door and one loaf";
    EXPECT_EQ(goal().levelData[GoalId::Bread], 9);
    EXPECT_EQ(KindAt(1, 1), PT::Oven);
  }
}
