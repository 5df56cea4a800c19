/*
 * Puts bulls on settled boards and checks the battle that BlastAllBulls starts: which bulls
 * charge, where they meet, when pieces are removed, and when gravity and the phase are released.
 * Expected times come from the element's own timings and ChargeTime, counted from the call. Pieces
 * are held as engine::Ref beforehand, so a removed one shows up as a false reference.
 * BoardWithBulls has to run before the other helpers, which read the board it builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/Bull.h"
#include "elements/GB_Bull.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

class BullsTest : public ElementFixture {
 protected:
  GB_Bull& bulls() { return *layers().Element<GB_Bull>(); }
  const BullTimings& t() { return bulls().timings; }
  // A settled board of colour pieces w wide and three rows high, then bulls put on cells.
  void BoardWithBulls(int w, const std::vector<std::pair<int, int>>& at) {
    std::vector<std::string> rows(3, std::string(static_cast<size_t>(w), 'R'));
    for (int z = 0; z < 3; ++z) {
      // The first string is the top row, hence 2 - z. Colours shift by one per step in x or z, so
      // no two side neighbours match: row 0 starts R, G, B, Y and row 1 starts G, B, Y, R.
      for (int x = 0; x < w; ++x) rows[static_cast<size_t>(2 - z)][static_cast<size_t>(x)] = "RGBY"[(x + z) % 4];
    }
    BuildSettled(Drawn(rows, {PT::PlayerRed, PT::PlayerGreen}));
    // Set after the build, so that removed bulls have a goal to count down from.
    goal().levelData[GoalId::Bulls] = 10;
    for (auto [x, z] : at) Place(PT::Bull, x, z);
  }
  // World x of a cell's centre on a board centred on 0. With 6 columns, cell 0 is at 0.5 - 3 =
  // -2.5 and cell 5 at 2.5.
  float CellX(int x) { return 0.5f - static_cast<float>(board().GridXSize()) / 2.f + static_cast<float>(x); }
};

TEST_F(BullsTest, TwoBullsChargeTheSpanIsSweptFromTheOutsideInAndTheClashExplodes) {
  BoardWithBulls(6, {{1, 0}, {4, 0}});
  engine::Ref<BallManager> b1 = Piece(1, 0), b4 = Piece(4, 0), in2 = Piece(2, 0), in3 = Piece(3, 0);
  engine::Ref<BallManager> out0 = Piece(0, 0), out5 = Piece(5, 0);
  std::vector<engine::Ref<BallManager>> above;
  for (int x = 0; x < 6; ++x) above.emplace_back(Piece(x, 1));
  const int bullsBefore = goal().levelData[GoalId::Bulls];
  const double t0 = Now();
  EXPECT_TRUE(bulls().BlastAllBulls());
  EXPECT_TRUE(board().Turn()->State().stopArrang) << "gravity waits for the battle";
  EXPECT_TRUE(b1->GetComponent<Bull>()->triggered);
  // The two bulls are the first pair of the sweep; the pieces between come one step later.
  const double sweep = t().delayBeforeClash + t().scaleUpSpeed + 2 * t().ballsDamageDelay;
  double swept = TimeWhen([&] { return !in2 && !in3; }, 2);
  EXPECT_NEAR(swept - t0, sweep, 0.006);
  double charged = TimeWhen([&] { return !b1 && !b4; }, 2);
  EXPECT_NEAR(charged - t0, bulls().ChargeTime() + 0.01, 0.006);
  EXPECT_EQ(goal().levelData[GoalId::Bulls], bullsBefore - 2);
  // The clash cell is x 2 or x 3; the row above loses the three cells around it.
  StepSeconds(t0 + bulls().ChargeTime() + 0.04 - Now());
  for (const auto& p : above) EXPECT_TRUE(p) << "not before the clash";
  // Together with the step before, this places the explosion between 0.04 s and 0.06 s after the
  // charge.
  StepSeconds(0.02);
  // The midpoint of x 1 and x 4 is 2.5, so either cell may be the centre. Only a clash at 2
  // reaches x 1, which tells the two apart.
  bool clashAt2 = !above[1];
  std::vector<bool> expectGone = clashAt2 ? std::vector<bool>{false, true, true, true, false, false}
                                          : std::vector<bool>{false, false, true, true, true, false};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(!above[static_cast<size_t>(x)], expectGone[static_cast<size_t>(x)]) << "x " << x;
  // Pieces outside the span between the bulls are not swept.
  EXPECT_TRUE(out0);
  EXPECT_TRUE(out5);
  double released = TimeWhen([&] { return !board().Turn()->State().stopArrang; }, 2);
  EXPECT_NEAR(released - t0, t().finishDelay, 0.006);
  // The phase ends 0.2 s after gravity is released, not together with it.
  double done = TimeWhen([&] { return bulls().PhaseDone(0); }, 2);
  EXPECT_NEAR(done - t0, t().finishDelay + 0.2, 0.006);
}

TEST_F(BullsTest, EachBullRunsToTheMidpointWithItsFarthestMate) {
  struct Case {
    std::vector<int> xs;
    std::vector<float> targets;  // in cell units
  };
  // In the first row, the bull at 2 is 2 cells from 0 and 3 from 5, so it picks 5 and runs to (2 +
  // 5) / 2 = 3.5. In the second, the tie goes to 0, giving (2 + 0) / 2 = 1.
  const Case cases[] = {
      {{0, 2, 5}, {2.5f, 3.5f, 2.5f}},
      // The middle bull is as far from both ends: the earlier one in the row wins.
      {{0, 2, 4}, {2.f, 1.f, 2.f}},
      {{1, 4}, {2.5f, 2.5f}},
  };
  for (const Case& c : cases) {
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    std::vector<std::pair<int, int>> at;
    for (int x : c.xs) at.push_back({x, 1});
    BoardWithBulls(6, at);
    std::vector<engine::Ref<BallManager>> row;
    for (int x : c.xs) row.emplace_back(Piece(x, 1));
    bulls().BlastAllBulls();
    // At the end of the charge, just before the bulls are removed.
    StepSeconds(bulls().ChargeTime() + 0.003);
    for (size_t i = 0; i < row.size(); ++i) {
      ASSERT_TRUE(row[i]) << "bull at x " << c.xs[i];
      // Taking off the x of cell 0 turns world units into cells, so 2.5 is halfway between cells 2
      // and 3.
      float cells = row[i]->transform().position().x - CellX(0);
      EXPECT_NEAR(cells, c.targets[i], 1e-3) << "bull at x " << c.xs[i];
    }
  }
}

TEST_F(BullsTest, OnlyRowsWithTwoBullsBattleBottomToTop) {
  BoardWithBulls(5, {{0, 0}, {3, 0}, {2, 1}, {1, 2}, {4, 2}});
  engine::Ref<BallManager> single = Piece(2, 1);
  std::vector<engine::Ref<BallManager>> fighters = {Piece(0, 0), Piece(3, 0), Piece(1, 2), Piece(4, 2)};
  EXPECT_TRUE(bulls().BlastAllBulls());
  StepSeconds(bulls().ChargeTime() + 0.02);
  // Both pairs are gone within a single charge time, so the upper row does not wait for the lower
  // one's whole battle.
  for (const auto& b : fighters) EXPECT_FALSE(b);
  ASSERT_TRUE(single) << "a bull alone in its row stays (the clash beside it was in other rows)";
  EXPECT_FALSE(single->GetComponent<Bull>()->triggered);
}

TEST_F(BullsTest, ALoneBullEndsTheStepAtOnceAndAHitRemovesIt) {
  BoardWithBulls(5, {{2, 1}});
  engine::Ref<BallManager> bull = Piece(2, 1);
  // False means no row had a pair to fight. The phase must then be done at once and gravity never
  // held, or the turn would wait for a battle that does not come.
  EXPECT_FALSE(bulls().BlastAllBulls());
  EXPECT_TRUE(bulls().PhaseDone(0));
  EXPECT_FALSE(board().Turn()->State().stopArrang);
  const int before = goal().levelData[GoalId::Bulls];
  // Outside a battle a bull takes damage like this directly, and its removal still lowers the goal
  // by one.
  board().Blast()->DamageBall(bull.Get(), 0, false, 1);
  Step(2);
  EXPECT_FALSE(bull);
  EXPECT_EQ(goal().levelData[GoalId::Bulls], before - 1);
}
