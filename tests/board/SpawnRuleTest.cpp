/*
 * Checks which piece type GetTypeBall picks for a cell, and how many random numbers it uses to do
 * so. Most tests seed the global generator, copy it into a Replica, redraw the numbers in the
 * expected order and then compare both the type and the generator state. The order is one draw
 * from 0 to 39, one colour index, then one percent draw for each special that may try its chance.
 * The fixture starts from a 5 by 5 board with five colours and empty goals, and each test opens
 * the goals and places the pieces it needs. The rest check many seeds for a type that must or must
 * not come, or compare with a recorded table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "elements/GB_Gems.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "tests/board/BoardFixture.h"

namespace {

// The colour draw indexes this list, so its order decides which colour a seed gives: index 3 is
// PlayerRed.
const std::vector<PlayerType> kFive = {PlayerType::PlayerBlue, PlayerType::PlayerGreen, PlayerType::PlayerPurple,
                                       PlayerType::PlayerRed, PlayerType::PlayerYellow};

// A copy of the global generator taken before a call, drawn in the order the spawn rule
// promises; at the end it must stand where the board left the global one.
class Replica {
 public:
  // Copies the state by value, so it must be made after InitState and before the GetTypeBall call
  // it is to predict.
  Replica() : g_(engine::Random::Global()) {}
  // The upper bound is excluded: Range(0, 5) gives 0 to 4, which fits the five entries of kFive.
  int Range(int a, int b) { return g_.Range(a, b); }
  // Takes one number from each generator and so moves both on; call it once, after the last
  // predicted draw. It notices a missing or extra draw even when the piece type happens to agree.
  bool SameAsGlobal() { return g_.NextUInt() == engine::Random::Global().NextUInt(); }

 private:
  engine::Random::Generator g_;
};

}  // namespace

class SpawnRuleTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Build(Uniform(5, 5, PlayerType::PlayerBlue, kFive));
    // Done after Build so that each test starts with blank goals and opens just those it names.
    goal().levelData = LevelData{};
  }
  LevelData& data() { return goal().levelData; }
  LevelInfo& info() { return goal().levelInfo; }
  // Rows count up from 0 at the bottom, so 4 is the top row of the five.
  static constexpr int kTop = 4;
};

// With no goal open there is no percent draw, so exactly two numbers may be used.
TEST_F(SpawnRuleTest, PlainRefillDrawsTwoNumbersAndTakesTheIndexedColour) {
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    Replica r;
    // The value plays no part in the expected colour, but it has to be drawn or the next number
    // would be the wrong one.
    r.Range(0, 39);
    PlayerType expected = kFive[static_cast<size_t>(r.Range(0, 5))];
    EXPECT_EQ(board().GetTypeBall(2, kTop, false), expected) << seed;
    EXPECT_TRUE(r.SameAsGlobal()) << seed;
  }
}

TEST_F(SpawnRuleTest, LaterSpecialOverwritesEarlierAndEachTryDrawsItsChance) {
  data()[GoalId::SpecialItems] = 1;
  data()[GoalId::Chicks] = 1;
  int chicks = 0, pearls = 0, colours = 0;
  for (int seed = 0; seed < 200; ++seed) {
    engine::Random::InitState(seed);
    Replica r;
    r.Range(0, 39);
    PlayerType expected = kFive[static_cast<size_t>(r.Range(0, 5))];
    // Both chances are drawn before either is looked at, since a pearl hit does not save the
    // chick's draw. Draws of 12 and 40 give a chick, 12 and 75 a pearl, 80 and 75 the plain
    // colour.
    bool pearlHit = r.Range(0, 100) < 60;
    bool chickHit = r.Range(0, 100) < 60;
    if (pearlHit) expected = PlayerType::Pearl;
    if (chickHit) expected = PlayerType::Chick;
    PlayerType got = board().GetTypeBall(1, kTop, false);
    ASSERT_EQ(got, expected) << seed;
    ASSERT_TRUE(r.SameAsGlobal()) << seed;
    chicks += got == PlayerType::Chick;
    pearls += got == PlayerType::Pearl;
    colours += IsColorKind(got);
  }
  // Both chances hit in about a third of the seeds; those all give the chick.
  EXPECT_GT(chicks, 80);
  // With 60 in 100 for each chance, 200 seeds should give about 120 chicks, 48 pearls (0.6 times
  // 0.4) and 32 colours (0.4 times 0.4), so the bounds leave room.
  EXPECT_GT(pearls, 20);
  EXPECT_GT(colours, 20);
}

// Eight goals are open but the bull goal is not. In row 3, one below the top, the result must be
// the plain colour after two draws, so the other specials may not even draw their chance there.
TEST_F(SpawnRuleTest, BelowTheTopRowOnlyABullCanSpawn) {
  data()[GoalId::SpecialItems] = data()[GoalId::Chicks] = data()[GoalId::ChicksDull] = data()[GoalId::Hexa] = data()[GoalId::Pairs] = 1;
  data()[GoalId::Bugs] = data()[GoalId::Gems] = data()[GoalId::Owls] = 1;
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random::InitState(seed);
    Replica r;
    r.Range(0, 39);
    PlayerType expected = kFive[static_cast<size_t>(r.Range(0, 5))];
    EXPECT_EQ(board().GetTypeBall(2, 3, false), expected);
    EXPECT_TRUE(r.SameAsGlobal());
  }
}

// One row of the gate table. The cases fit this rule: the chick tries when it is forced or onBoard
// is below goal plus the size of spawnLimit, and onBoard is also below cap. With goal 1 and limit
// 2, two chicks on the board pass (2 < 3) and three do not (3 < 3 fails).
struct GateCase {
  const char* name;
  int goal;
  int onBoard;
  int cap;
  int spawnLimit;
  bool force;
  // Whether the third number is drawn at all, not whether a chick comes; an allowed try still
  // misses at 60 and above.
  bool triesChance;
};

class SpawnGateTest : public SpawnRuleTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SpawnGateTest, ChickTriesItsChanceOnlyWhenAllowedAndUnderItsCap) {
  const GateCase& c = GetParam();
  data()[GoalId::Chicks] = c.goal;
  info().ForceSpawnLayerdBombs = c.force;
  info().maxLayredBombOnBoard = c.cap;
  ABTestManager::DotsConfig.MechanicsSpawnLimitAfterGoal = c.spawnLimit;
  // Fills the bottom row from column 0, so onBoard can be at most 5 on this board.
  for (int i = 0; i < c.onBoard; ++i) Place(PlayerType::Chick, i, 0);
  for (int seed = 0; seed < 30; ++seed) {
    engine::Random::InitState(seed);
    Replica r;
    r.Range(0, 39);
    PlayerType expected = kFive[static_cast<size_t>(r.Range(0, 5))];
    // When triesChance is false the && skips the draw, so a chance the board drew anyway would
    // show up in SameAsGlobal.
    if (c.triesChance && r.Range(0, 100) < 60) expected = PlayerType::Chick;
    ASSERT_EQ(board().GetTypeBall(2, kTop, false), expected) << seed;
    ASSERT_TRUE(r.SameAsGlobal()) << seed;
  }
  // Choosing a chick does not raise the count; it still equals the pieces placed, whatever the
  // last seed returned.
  EXPECT_EQ(goal().chicksOnBoard, c.onBoard);
}

// The last argument names each test after its case; googletest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Gates, SpawnGateTest,
    ::testing::Values(GateCase{"OpenGoal", 2, 0, 3, 0, false, true}, GateCase{"GoalDone", 0, 0, 3, 0, false, false},
                      GateCase{"GoalDoneButForced", 0, 0, 3, 0, true, true},
                      GateCase{"GoalCoveredByBoard", 1, 1, 3, 0, false, false},
                      GateCase{"AtCap", 5, 3, 3, 0, false, false},
                      GateCase{"ForcedButAtCap", 0, 2, 2, 0, true, false},
                      GateCase{"LimitTwoWithTwoOnBoard", 1, 2, 10, 2, false, true},
                      GateCase{"LimitTwoWithThreeOnBoard", 1, 3, 10, 2, false, false},
                      GateCase{"NegativeLimitCountsAsPositive", 1, 2, 10, -2, false, true}),
    [](const ::testing::TestParamInfo<GateCase>& p) { return std::string(p.param.name); });

// Columns 0 and 4 are the edges of the 5-wide board, and a bull comes there for every seed. Column
// 2 needs a percent draw below 20.
TEST_F(SpawnRuleTest, BullAlwaysEntersAnEdgeColumnAndDrawsTwentyInHundredElsewhere) {
  data()[GoalId::Bulls] = 1;
  int interiorBulls = 0;
  for (int seed = 0; seed < 100; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_EQ(board().GetTypeBall(0, 2, false), PlayerType::Bull);
    EXPECT_EQ(board().GetTypeBall(4, 1, false), PlayerType::Bull);
    // Copied after the two edge calls, because they may have moved the global generator on; the
    // prediction must start where the inner call starts.
    Replica r;
    r.Range(0, 39);
    PlayerType expected = kFive[static_cast<size_t>(r.Range(0, 5))];
    if (r.Range(0, 100) < 20) expected = PlayerType::Bull;
    PlayerType got = board().GetTypeBall(2, 2, false);
    ASSERT_EQ(got, expected);
    ASSERT_TRUE(r.SameAsGlobal());
    interiorBulls += got == PlayerType::Bull;
  }
  // About 20 of the 100 seeds should hit.
  EXPECT_GT(interiorBulls, 5);
  EXPECT_LT(interiorBulls, 40);
}

// The goal of 3 stays open with one bull on the board, so it is the bull at (3, 1) that blocks
// column 3 and row 1. The cell (0, 2) shares neither with it and still gets its certain edge bull.
TEST_F(SpawnRuleTest, BullNeverEntersAColumnOrRowThatHoldsOne) {
  data()[GoalId::Bulls] = 3;
  Place(PlayerType::Bull, 3, 1);
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_NE(board().GetTypeBall(3, kTop, false), PlayerType::Bull);  // its column
    EXPECT_NE(board().GetTypeBall(0, 1, false), PlayerType::Bull);     // its row, even at the edge
    EXPECT_EQ(board().GetTypeBall(0, 2, false), PlayerType::Bull);
  }
}

// The cap is 1 and one joker is on the board, so a drawn joker is swapped for the one plain
// colour, PlayerRed. Once the placed joker is gone, a drawn one may stay.
TEST_F(SpawnRuleTest, JokerOverItsCapBecomesAPlainColour) {
  info().AvailableColors = {PlayerType::Joker, PlayerType::PlayerRed};
  info().maxJokersOnBoard = 1;
  Place(PlayerType::Joker, 0, 0);
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_EQ(board().GetTypeBall(1, 2, false), PlayerType::PlayerRed);
  }
  EXPECT_TRUE(engine::Log::Contains("SKIP JOKER"));
  Clear(0, 0);
  int jokers = 0;
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    jokers += board().GetTypeBall(1, 2, false) == PlayerType::Joker;
  }
  EXPECT_GT(jokers, 0);
}

// Two sheep against a goal of 4 leave the goal open, so the refusal at (2, 4) comes from the sheep
// right below it. The top of column 0 has its nearest sheep four rows down and gets some.
TEST_F(SpawnRuleTest, SheepWaitsForACellWithoutSheepAroundUnlessThePairNeedsASecond) {
  data()[GoalId::Pairs] = 4;
  Place(PlayerType::Sheep, 2, 3);  // below the top cell (2, 4)
  Place(PlayerType::Sheep, 0, 0);
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_NE(board().GetTypeBall(2, kTop, false), PlayerType::Sheep);
  }
  int sheep = 0;
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random::InitState(seed);
    sheep += board().GetTypeBall(0, kTop, false) == PlayerType::Sheep;
  }
  EXPECT_GT(sheep, 10);
  // A goal already covered by one sheep on the board still lets the second one come.
  Clear(2, 3);
  data()[GoalId::Pairs] = 1;
  sheep = 0;
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random::InitState(seed);
    sheep += board().GetTypeBall(3, kTop, false) == PlayerType::Sheep;
  }
  EXPECT_GT(sheep, 10);
}

// A block facing Up closes column 1 to a pearl from the top, while one facing Down leaves column 2
// open. The way down from (1, 0) is clear because the block stands above that cell.
TEST_F(SpawnRuleTest, PearlNeedsAClearWayDownAndSpongeNoLitSponge) {
  data()[GoalId::SpecialItems] = 2;
  Place(PlayerType::OneSideBlock, 1, 1)->CurBallDirection = PlayerDirection::Up;
  Place(PlayerType::OneSideBlock, 2, 1)->CurBallDirection = PlayerDirection::Down;
  EXPECT_FALSE(board().IsClearAllWayDown(1, kTop));
  EXPECT_TRUE(board().IsClearAllWayDown(2, kTop));
  EXPECT_TRUE(board().IsClearAllWayDown(1, 0));
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_NE(board().GetTypeBall(1, kTop, false), PlayerType::Pearl);
  }
  // Closes the pearl goal so that the gem goal is the one under test; a single lit gem must hold
  // back the sponge although two are still wanted.
  data()[GoalId::SpecialItems] = 0;
  data()[GoalId::Gems] = 2;
  board().GBLayer()->Element<GB_Gems>()->currentIgnitedGems = 1;
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_NE(board().GetTypeBall(3, kTop, false), PlayerType::Sponge);
  }
}

// The returned type does not matter here; the call is made for the counts it writes to the goal.
// Clovers are counted as hexa, and a kind with no piece on the board reads 0.
TEST_F(SpawnRuleTest, RefillWritesTheOnBoardCounts) {
  Place(PlayerType::Pearl, 0, 0);
  Place(PlayerType::Owl, 1, 0);
  Place(PlayerType::Owl, 2, 0);
  Place(PlayerType::Joker, 3, 0);
  Place(PlayerType::Clover, 4, 0);
  board().GetTypeBall(2, 2, false);
  EXPECT_EQ(goal().specialItemsOnBoard, 1);
  EXPECT_EQ(goal().owlsOnBoard, 2);
  EXPECT_EQ(goal().jokersOnBoard, 1);
  EXPECT_EQ(goal().hexaOnBoard, 1);
  EXPECT_EQ(goal().chicksOnBoard, 0);
}

// Seeded refills of a level with several goals, as recorded from the rule; a change in the order
// of the random draws shows up here.
TEST_F(SpawnRuleTest, SeededRefillsMatchTheRecordedTable) {
  info().AvailableColors = {PlayerType::PlayerBlue, PlayerType::Joker, PlayerType::PlayerRed};
  info().maxJokersOnBoard = 0;     // every drawn joker is replaced
  data()[GoalId::SpecialItems] = 3;         // pearls: cap 2, one on the board
  data()[GoalId::Chicks] = 3;               // chicks: cap 3, two on the board
  data()[GoalId::Owls] = 2;
  info().ForceSpawnHexa = true;    // clovers without a goal
  data()[GoalId::Bulls] = 2;                // one bull stands in the top row, column 2
  Place(PlayerType::Pearl, 0, 0);
  Place(PlayerType::Chick, 1, 0);
  Place(PlayerType::Chick, 3, 0);
  Place(PlayerType::Bull, 2, kTop);
  // The 30 calls below share this one stream, so an extra draw in any of them shifts the results
  // after it.
  engine::Random::InitState(2024);
  std::vector<int> got;
  // Each round adds five results for the top row and then five for row 2. The row 2 groups start
  // and end with 31, since columns 0 and 4 are edges and the bull goal is open; the top groups
  // hold no 31, because a bull already stands in that row.
  for (int round = 0; round < 3; ++round) {
    for (int x = 0; x < 5; ++x) got.push_back(static_cast<int>(board().GetTypeBall(x, kTop, false)));
    for (int x = 0; x < 5; ++x) got.push_back(static_cast<int>(board().GetTypeBall(x, 2, false)));
  }
  // Clover 22, Owl 15, Chick 16, Bull 31, PlayerRed 3, PlayerBlue 0.
  const std::vector<int> recorded = {22, 15, 16, 15, 22, 31, 3,  0, 31, 31, 15, 15, 15, 15, 0,
                                     31, 0,  0,  3,  31, 16, 22, 22, 15, 15, 31, 3, 3,  0,  31};
  EXPECT_EQ(got, recorded);
}

// The draw has to end for lists without a plain colour too: jokers alone give Joker, and an empty
// list gives PlayerBlue. If the list has a plain colour, a joker is not returned.
TEST_F(SpawnRuleTest, NormalColourDrawIsBoundedForEveryColourList) {
  struct Case {
    std::vector<PlayerType> colors;
    PlayerType only;  // Unknown: any plain colour of the list
  };
  for (const Case& c : {Case{{PlayerType::Joker}, PlayerType::Joker},
                        Case{{PlayerType::Joker, PlayerType::Joker}, PlayerType::Joker},
                        Case{{PlayerType::Joker, PlayerType::Joker, PlayerType::Joker}, PlayerType::Joker},
                        Case{{PlayerType::Joker, PlayerType::PlayerRed}, PlayerType::PlayerRed},
                        Case{{PlayerType::PlayerGreen}, PlayerType::PlayerGreen},
                        Case{{}, PlayerType::PlayerBlue}}) {
    info().AvailableColors = c.colors;
    for (int seed = 0; seed < 20; ++seed) {
      engine::Random::InitState(seed);
      EXPECT_EQ(board().GetRandomNormalBallType(), c.only);
    }
  }
}

// The cap of 0 would call for a swap, but the list has no plain colour to swap in. The joker stays
// and no skip is logged.
TEST_F(SpawnRuleTest, OnlyJokerColoursKeepTheirJokerInsteadOfDividingByNothing) {
  info().AvailableColors = {PlayerType::Joker, PlayerType::Joker};
  info().maxJokersOnBoard = 0;
  TileData random;
  random.ColorTileType = PlayerType::Random;
  // One Random tile for each of the 25 cells, so the call that passes true finds no fixed colour
  // at (1, 1).
  info().Tiles.assign(25, random);
  for (int seed = 0; seed < 10; ++seed) {
    engine::Random::InitState(seed);
    EXPECT_EQ(board().GetTypeBall(1, 1, true), PlayerType::Joker);
    EXPECT_EQ(board().GetTypeBall(1, 1, false), PlayerType::Joker);
  }
  EXPECT_FALSE(engine::Log::Contains("SKIP JOKER"));
}

// PlayerType::Count stands for no piece here, unlike GetRandomNormalBallType, which answers an
// empty list with PlayerBlue.
TEST_F(SpawnRuleTest, EmptyColourListGivesNoPiece) {
  info().AvailableColors.clear();
  EXPECT_EQ(board().GetTypeBall(1, 1, false), PlayerType::Count);
  EXPECT_TRUE(engine::Log::Contains("no colours to spawn"));
}
