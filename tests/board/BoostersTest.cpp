/*
 * Exercises the board's boosters on a stepped clock: bombs, dynamite, rockets, colour clears,
 * piece replacement and shuffles. A test draws a small board as strings, the last string being row
 * z = 0, lets it settle, starts a booster and then steps time. What was destroyed is read through
 * engine::Ref handles taken before the blast, because a slot can hold a different piece
 * afterwards. Counters such as activeRockets, the phase done flags and stopTouches show whether
 * the turn is still held up or has been released.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/GameBoardBlast.h"
#include "board/GameBoardTurn.h"
#include "data/ABTestManager.h"
#include "elements/GB_Water.h"
#include "engine/core/Log.h"
#include "tests/board/PowerUpFixture.h"

using PT = PlayerType;

namespace {
// One colour on all 49 cells, so a piece's colour cannot explain why it went or stayed.
const std::vector<std::string> kSevenRed(7, "RRRRRRR");
}  // namespace

// GoneAfter and Block both walk x first and then z, so the same set of cells gives equal vectors
// and the two can be compared without sorting. Changing the loop order in one means changing it in
// the other.
class BoostersTest : public PowerUpFixture {
 protected:
  // Every piece of the board now, and the cells of those gone after seconds.
  std::vector<std::pair<int, int>> GoneAfter(double seconds) {
    // A handle tests false once its piece is destroyed. The cell is stored beside it because the
    // piece can no longer be asked for its position by then, and survivors may have moved.
    std::vector<std::pair<std::pair<int, int>, engine::Ref<BallManager>>> all;
    for (int x = 0; x < board().GridXSize(); ++x) {
      for (int z = 0; z < board().GridZSize(); ++z) {
        if (Piece(x, z)) all.push_back({{x, z}, Piece(x, z)});
      }
    }
    StepSeconds(seconds);
    std::vector<std::pair<int, int>> gone;
    for (auto& [cell, ref] : all) {
      if (!ref) gone.push_back(cell);
    }
    return gone;
  }
  static std::vector<std::pair<int, int>> Block(int cx, int cz, int r, int w, int h) {
    std::vector<std::pair<int, int>> cells;
    // The block is clipped at the board edges, which matters when a random target lands there:
    // Block(0, 0, 1, 7, 7) gives (0,0), (0,1), (1,0) and (1,1) instead of nine cells.
    for (int x = std::max(0, cx - r); x <= std::min(w - 1, cx + r); ++x) {
      for (int z = std::max(0, cz - r); z <= std::min(h - 1, cz + r); ++z) cells.push_back({x, z});
    }
    return cells;
  }
};

// ---------------------------------------------------------------- bomb

struct RadiusCase {
  bool foreBig, dynamite, boom1Ball;
  float radius;
};

// Dynamite gives 3 whatever the other flags are. Without it the radius is 2, except when Boom1Ball
// is on and foreBig is off, which shrinks it to 0.25, less than the distance to the next cell.
TEST_F(BoostersTest, BombRadiusTable) {
  for (const RadiusCase& c : {RadiusCase{false, false, true, 0.25f}, RadiusCase{false, false, false, 2.0f},
                              RadiusCase{true, false, true, 2.0f}, RadiusCase{true, false, false, 2.0f},
                              RadiusCase{false, true, true, 3.0f}, RadiusCase{true, true, false, 3.0f}}) {
    SCOPED_TRACE(testing::Message() << c.foreBig << c.dynamite << c.boom1Ball);
    // The config is static and BombRadius reads it during the call, so it has to be set before the
    // radius is asked for.
    ABTestManager::DotsConfig.Boom1Ball = c.boom1Ball;
    EXPECT_FLOAT_EQ(GameBoardBoosters::BombRadius(c.foreBig, c.dynamite), c.radius);
  }
}

// One row of the placement table: the arguments for AddBomb, the Boom1Ball setting, and the delay
// and reach expected from them.
struct BombCase {
  const char* name;
  bool random, smallBoom, boom1Ball;
  double delay;
  int reach;  // 0: the piece alone, 1: the 3 x 3 block
};

class BombPlacementTest : public BoostersTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombPlacementTest, ClearsItsBlockAfterItsDelay) {
  const BombCase& c = GetParam();
  ABTestManager::DotsConfig.Boom1Ball = c.boom1Ball;
  LevelInfo info = Drawn(kSevenRed, {PT::PlayerBlue});
  info.r_Balls = 99;
  BuildSettled(info);
  board().Blast()->SetFirstBall(Piece(3, 3));
  boosters().AddBomb(c.random, c.smallBoom, false);
  EXPECT_TRUE(board().Turn()->State().stopTouches);
  // AddBomb leaves its target in the link's first ball. For a touch bomb that is the piece set
  // above, but a random bomb chooses its own, so the expected block must be centred on what is
  // read here.
  BallManager* target = board().Blast()->Link().firstBall.Get();
  ASSERT_NE(target, nullptr);
  int tx = target->GridX, tz = target->GridZ;
  // The two calls pin the blast to a narrow window: nothing may go up to two frames before the
  // delay, and the whole block must be gone one frame after it. For a delay of 0.8 s that is 0.8 s
  // minus two frames to 0.8 s plus one.
  EXPECT_TRUE(GoneAfter(c.delay - 2 * kFrame).empty());
  std::vector<std::pair<int, int>> gone = GoneAfter(3 * kFrame);
  std::vector<std::pair<int, int>> want = Block(tx, tz, c.reach, 7, 7);
  EXPECT_EQ(gone, want);
  // Touches stay blocked until the turn that follows the blast has run out, so the board must
  // settle before the release is checked.
  EXPECT_TRUE(Settle());
  EXPECT_FALSE(board().Turn()->State().stopTouches);
  EXPECT_FALSE(boosters().isManualTrigger);
}

// The last row shows that smallBoom wins over random: the reach falls from 1 to 0 while the delay
// stays 0.8 s. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, BombPlacementTest,
    ::testing::Values(BombCase{"TouchClearsThePieceAlone", false, false, true, 0.8, 0},
                      BombCase{"RandomClearsTheBlock", true, false, true, 0.8, 1},
                      BombCase{"TouchWithoutOneBallClearsTheBlockLater", false, false, false, 1.0, 1},
                      BombCase{"SmallBombStaysSmall", true, true, true, 0.8, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoostersTest, DynamiteReachesTheFiveByFiveBlockOnly) {
  LevelInfo info = Drawn(kSevenRed, {PT::PlayerBlue});
  info.r_Balls = 99;
  BuildSettled(info);
  // The two probes sit on either side of the radius of 3. (5,5) is sqrt(4 + 4) = 2.83 from the
  // centre and goes, while (3,6) is exactly 3 away and stays, so the distance has to be strictly
  // smaller than the radius.
  engine::Ref<BallManager> diagonal = Piece(5, 5), straight = Piece(3, 6), centre = Piece(3, 3);
  boosters().BlastBomb(0, centre.Get(), true, true);
  std::vector<std::pair<int, int>> gone = GoneAfter(3 * kFrame);
  EXPECT_EQ(gone, Block(3, 3, 2, 7, 7));
  EXPECT_FALSE(diagonal) << "2.83 away";
  EXPECT_TRUE(straight) << "3 away";
}

TEST_F(BoostersTest, BombWhosePieceWentBlastsNothingAndStartsNoPass) {
  LevelInfo info = Drawn(kSevenRed, {PT::PlayerBlue});
  info.r_Balls = 99;
  BuildSettled(info);
  board().Blast()->SetFirstBall(Piece(3, 3));
  boosters().AddBomb(false, false, false);
  // Read after the bomb is placed and before its piece is cleared, so that a pass started by the
  // bomb itself would show up as a difference.
  int passes = board().Turn()->SequencesStarted();
  Clear(3, 3);
  // 1.5 s outlasts both bomb delays in the placement table, 0.8 s and 1.0 s, so the bomb's moment
  // has certainly passed.
  std::vector<std::pair<int, int>> gone = GoneAfter(1.5);
  EXPECT_TRUE(gone.empty());
  EXPECT_EQ(board().Turn()->SequencesStarted(), passes);
}

TEST_F(BoostersTest, BombStopsWaitingForWaterThatNeverSettles) {
  LevelInfo info = Drawn(kSevenRed, {PT::PlayerBlue});
  info.r_Balls = 99;
  BuildSettled(info);
  // Nothing in this test lowers the flag again, so only the bomb's own time limit can end the
  // wait. The steps below place that limit after 5 s and no later than 10.1 s.
  board().GBLayer()->Element<GB_Water>()->StopForWater = true;
  engine::Ref<BallManager> piece = Piece(3, 3);
  boosters().BlastBomb(0, piece.Get(), false, false);
  StepSeconds(5);
  EXPECT_TRUE(piece);
  StepSeconds(5.1);
  EXPECT_FALSE(piece);
  EXPECT_TRUE(engine::Log::Contains("The bomb stopped waiting for the water"));
}

TEST_F(BoostersTest, NoEligiblePieceMeansNoPlacementAtAll) {
  BuildSettled(Drawn({"WWW", "WWW"}, {PT::PlayerBlue}));
  // The unary plus turns each lambda into a plain function pointer. The lambdas have four
  // different types, and the braced list needs a single one.
  for (auto place : {+[](GameBoardBoosters& b) { b.AddBomb(true, false, false); },
                     +[](GameBoardBoosters& b) { b.AddRocket(true); },
                     +[](GameBoardBoosters& b) { b.AddRocketLine(true, 0); },
                     +[](GameBoardBoosters& b) { b.AddSquareBoom(true); }}) {
    // A placement that finds no target must not leave touches blocked or a rocket counted, as no
    // blast would follow to undo it.
    place(boosters());
    EXPECT_FALSE(board().Turn()->State().stopTouches);
    EXPECT_FALSE(boosters().isManualTrigger);
    EXPECT_EQ(boosters().activeRockets, 0);
  }
}

// ---------------------------------------------------------------- rockets

TEST_F(BoostersTest, RocketBoosterHitsItsLinesTwiceAtOneSecondAndOnePointOne) {
  LevelInfo info = Drawn({"RRRRRRR", "RRRRRRR", "RRRRRRH"}, {PT::PlayerBlue});
  info.r_Balls = 99;
  BuildSettled(info);
  BallManager* paint = Piece(6, 0);
  ASSERT_EQ(paint->CurBallType, PT::PaintBall);
  int points = paint->ballValueAmount;
  // Both blasts take a point from the paint ball. With at least 3 points it survives them, and the
  // remaining amount can be read at the end.
  ASSERT_GE(points, 3);
  board().Blast()->SetFirstBall(Piece(0, 0));
  engine::Ref<BallManager> far = Piece(3, 0);
  double t0 = Now();
  boosters().AddRocket(false);
  EXPECT_EQ(KindAt(0, 0), PT::RocketItem) << "the rocket took the target's slot";
  EXPECT_EQ(boosters().activeRockets, 1);
  EXPECT_FALSE(board().Turn()->Phases().doneRocket);
  // A hit 3 cells away lands 3 / 15 s after the first blast starts.
  std::vector<double> when = RemovalTimes({far});
  // The first blast starts 1 s after the booster is added and travels 15 cells a second, so the
  // piece 3 cells away goes at t0 + 1.0 + 0.2 = t0 + 1.2 s.
  EXPECT_NEAR(when[0], t0 + 1.0 + 3.0 / 15.0, kSlack);
  EXPECT_TRUE(Settle());
  ASSERT_NE(Piece(6, 0), nullptr);
  EXPECT_EQ(Piece(6, 0)->ballValueAmount, points - 2) << "hit by both blasts";
  EXPECT_EQ(boosters().activeRockets, 0);
  EXPECT_TRUE(board().Turn()->Phases().doneRocket);
}

// Cells listed as kept are as important as those hit: without them a pattern that cleared the
// whole board would pass.
struct LineCase {
  const char* name;
  int pattern;
  std::vector<std::pair<int, int>> hit, kept;
};

class RocketPatternTest : public BoostersTest, public ::testing::WithParamInterface<LineCase> {};

// The rocket sits in the middle of a 5 x 5 board.
TEST_P(RocketPatternTest, HitsTheLinesOfItsPattern) {
  const LineCase& c = GetParam();
  LevelInfo info = Drawn(std::vector<std::string>(5, "RRRRR"), {PT::PlayerBlue});
  info.r_Balls = 99;
  BuildSettled(info);
  RocketItem* rocket = Make<RocketItem>(PT::RocketItem, 2, 2);
  rocket->Initialized(c.pattern);
  EXPECT_EQ(rocket->sides, c.pattern);
  // The handles must be taken before the trigger; looked up afterwards, the cells could already
  // hold other pieces.
  auto hit = Refs(c.hit), kept = Refs(c.kept);
  rocket->Trigger(0);
  StepSeconds(1.2);
  for (auto& p : hit) EXPECT_FALSE(p);
  for (auto& p : kept) EXPECT_TRUE(p);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, RocketPatternTest,
    ::testing::Values(LineCase{"Row", 0, {{0, 2}, {4, 2}}, {{2, 0}, {2, 4}, {0, 0}}},
                      LineCase{"Column", 1, {{2, 0}, {2, 4}}, {{0, 2}, {4, 2}, {0, 0}}},
                      LineCase{"Cross", 2, {{0, 2}, {2, 4}}, {{0, 0}, {4, 4}}},
                      LineCase{"Star", 3, {{0, 2}, {2, 4}, {0, 0}, {4, 4}, {0, 4}}, {{1, 0}, {3, 4}}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- pre-game colour clear and replacement

TEST_F(BoostersTest, PreGameColourClearNeverLowersACounterItDidNotRaise) {
  LevelInfo info = Drawn({"RRBB", "RRBB"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  BuildSettled(info);
  boosters().AddSquareBoom(true);
  int low = 0;
  // The counter is sampled after each frame for three seconds, because a dip below zero that was
  // later made good would not show in the final value. low starts at 0 and can only fall.
  for (int i = 0; i < 3 * kFps; ++i) {
    Step(1);
    low = std::min(low, boosters().activeColorBooms);
  }
  EXPECT_EQ(low, 0);
  EXPECT_TRUE(board().Turn()->Phases().doneColorClear);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PT::ColorClearItem), 0);
}

TEST_F(BoostersTest, ReplacedPieceLeavesTheNewPieceInItsSlot) {
  BuildSettled(Drawn({"RR", "RR"}, {PT::PlayerYellow}));
  BallManager* old = Piece(1, 1);
  engine::GameObject* rocket = boosters().ReplaceBall(old, PT::RocketItem);
  ASSERT_NE(rocket, nullptr);
  // The old piece is destroyed after the rocket has taken over its slot. Its removal must not
  // empty the slot, which no longer belongs to it.
  board().Blast()->DestroyBallNow(old);
  Step(1);
  EXPECT_EQ(Piece(1, 1), rocket->GetComponent<BallManager>());
  EXPECT_NE(rocket->GetComponent<RocketItem>(), nullptr);
}

// ---------------------------------------------------------------- shuffle

TEST_F(BoostersTest, ShuffleEligibility) {
  BuildSettled(Drawn({"RXW", "RTR"}, {PT::PlayerBlue}));
  EXPECT_TRUE(GameBoardBoosters::CanBeShuffled(Piece(0, 0)));
  EXPECT_FALSE(GameBoardBoosters::CanBeShuffled(Piece(1, 1))) << "box";
  EXPECT_FALSE(GameBoardBoosters::CanBeShuffled(Piece(2, 1))) << "wall";
  EXPECT_FALSE(GameBoardBoosters::CanBeShuffled(nullptr));
  BallManager* red = Piece(2, 0);
  red->StopColorSwitch = true;
  EXPECT_FALSE(GameBoardBoosters::CanBeShuffled(red));
  // Cleared again so that StopOnBoosters alone has to rule the piece out.
  red->StopColorSwitch = false;
  red->StopOnBoosters = true;
  EXPECT_FALSE(GameBoardBoosters::CanBeShuffled(red));
}

TEST_F(BoostersTest, ShuffleRepaintsColourPiecesAndChecksTheBoardAfterAFifthOfASecond) {
  // The board is drawn in red, but the level's colours are blue and green, so finding either one
  // proves that a piece was repainted.
  LevelInfo info = Drawn({"RRRX", "RRRR"}, {PT::PlayerBlue, PT::PlayerGreen});
  info.r_Balls = 99;
  BuildSettled(info);
  engine::Ref<BallManager> box = Piece(3, 1);
  int passes = board().Turn()->SequencesStarted();
  boosters().SwitchColor(true);
  for (int x = 0; x < 4; ++x) {
    for (int z = 0; z < 2; ++z) {
      if (x == 3 && z == 1) continue;
      // Read without stepping: the repaint is finished when SwitchColor returns, and kind and
      // colour must agree.
      PT kind = KindAt(x, z);
      EXPECT_TRUE(kind == PT::PlayerBlue || kind == PT::PlayerGreen) << x << "," << z;
      EXPECT_EQ(Piece(x, z)->CurBallColor, kind == PT::PlayerBlue ? PlayerColor::Blue : PlayerColor::Green);
    }
  }
  EXPECT_EQ(box.Get(), Piece(3, 1));
  EXPECT_EQ(KindAt(3, 1), PT::Box);
  // The board check is bracketed: one frame short of 0.2 s no new pass has begun, and one frame
  // past it exactly one has.
  StepSeconds(0.2 - kFrame);
  EXPECT_EQ(board().Turn()->SequencesStarted(), passes);
  StepSeconds(2 * kFrame);
  EXPECT_EQ(board().Turn()->SequencesStarted(), passes + 1);
}

// ---------------------------------------------------------------- done flags and bounded draws

TEST_F(BoostersTest, DoneFlagRisesAFewHundredthsAfterTheLastPowerUpOfItsKindLands) {
  BuildSettled(Drawn({"RR"}, {PT::PlayerYellow}));
  board().Turn()->SetPhaseDone(&PhaseState::doneRocket, false);
  // CountInFlight raises the counter and the waiting flag without a real rocket, so the test
  // decides when the rocket lands by setting activeRockets to 0 itself.
  boosters().CountInFlight(PT::RocketItem);  // one rocket set off
  ASSERT_TRUE(boosters().rocketWaitingForSwitch);
  ASSERT_EQ(boosters().activeRockets, 1);
  StepSeconds(0.2);
  EXPECT_FALSE(board().Turn()->Phases().doneRocket) << "still in flight";
  boosters().activeRockets = 0;
  Step(1);
  // The frame that sees the counter at zero ends the waiting, but the done flag rises only after
  // kDoneFlagDelay more.
  EXPECT_FALSE(boosters().rocketWaitingForSwitch);
  EXPECT_FALSE(board().Turn()->Phases().doneRocket);
  StepSeconds(GameBoardBoosters::kDoneFlagDelay);
  EXPECT_TRUE(board().Turn()->Phases().doneRocket);
}

TEST_F(BoostersTest, ReadySweepsSetOffReadyPiecesOrRaiseTheFlagAtOnce) {
  LevelInfo info = Drawn({"RRR", "RRR", "RRR"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  BuildSettled(info);
  // Lowered first, so that the sweep has to be what raises it. With no ready piece the sweep
  // returns false and sets the flag in the same call, or the turn would wait for a landing that
  // never comes.
  board().Turn()->SetPhaseDone(&PhaseState::doneFlyingBoom, false);
  EXPECT_FALSE(boosters().BlastAllReadyFlyingBoomItems());
  EXPECT_TRUE(board().Turn()->Phases().doneFlyingBoom);
  RocketItem* rocket = Make<RocketItem>(PT::RocketItem, 1, 1);
  rocket->Initialized(0);
  rocket->readyToBlast = true;
  EXPECT_TRUE(boosters().BlastAllReadyRocketItems());
  EXPECT_TRUE(rocket->Triggered);
  EXPECT_EQ(boosters().activeRockets, 1);
  EXPECT_FALSE(board().Turn()->Phases().doneRocket);
  // A triggered rocket stays counted for its gravity hold; the extra 0.1 s leaves room for the
  // delayed done flag.
  StepSeconds(RocketItem::kGravityHold + 0.1);
  EXPECT_EQ(boosters().activeRockets, 0);
  EXPECT_TRUE(board().Turn()->Phases().doneRocket);
}

TEST_F(BoostersTest, RandomCellSearchesGiveUpOnBoardsWithoutAQualifyingCell) {
  // Only boxes and walls, so neither search can succeed. Each has to stop by itself, log the
  // reason and leave touches free.
  BuildSettled(Drawn({"XWX", "WXW"}, {PT::PlayerBlue}));
  boosters().SwitchSquare();
  boosters().Dynamite();
  EXPECT_TRUE(engine::Log::Contains("No square to switch"));
  EXPECT_TRUE(engine::Log::Contains("No piece for the dynamite"));
  EXPECT_FALSE(board().Turn()->State().stopTouches);
}
