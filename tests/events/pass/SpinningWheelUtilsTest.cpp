/*
 * Checks the prize wheel: a random value picks one of eight slices, the slice gives a final angle,
 * and the angle gives the spin time. The reward tables are tested apart, since they depend on a
 * configuration switch.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "data/ABTestManager.h"
#include "events/pass/SpinningWheelUtils.h"

namespace {

using Utils = SpinningWheelUtils;
using Kind = CollectionRewardData::Kind;

// Compares without tolerance. Float addition depends on order, so rearranging the slices can break
// the exact 1.
TEST(SpinningWheelUtils, TheProbabilitiesAddUpToExactlyOneInSliceOrder) {
  float sum = 0;
  for (float p : Utils::Probabilities()) sum += p;
  EXPECT_EQ(sum, 1.0f);
}

TEST(SpinningWheelUtils, ADrawLandsOnTheSliceItsValueFallsIn) {
  struct Row {
    float v;
    int previous;
    int slice;
  };
  for (const Row& row : {Row{0.0f, 0, 0}, Row{0.185f, 0, 1}, Row{0.9999f, 0, 7}, Row{0.18f, 3, 1},
                         // Past every slice: the previous draw again (0 when none was drawn).
                         Row{1.0f, 5, 5}, Row{1.0f, 0, 0}}) {
    EXPECT_EQ(Utils::DrawSlice(row.v, row.previous), row.slice) << row.v;
  }
}

TEST(SpinningWheelUtils, TheWheelTurnsFourTimesAndOnToTheSliceAtOneTurnASecond) {
  const float middle = Utils::FinalAngle(5, 0);
  // Four turns plus half a 45-degree slice make 1462.5, and five slices add 225.
  EXPECT_FLOAT_EQ(middle, 1462.5f + 225);
  EXPECT_FLOAT_EQ(Utils::FinalAngle(5, Utils::kLandingSpread), middle + 11.25f);
  EXPECT_FLOAT_EQ(Utils::FinalAngle(5, -Utils::kLandingSpread), middle - 11.25f);
  EXPECT_FLOAT_EQ(Utils::Duration(middle), middle / 360);
  // The extremes are 1451.25 / 360, about 4.03 seconds, and 1788.75 / 360, about 4.97.
  EXPECT_GT(Utils::Duration(Utils::FinalAngle(0, -Utils::kLandingSpread)), 4.0f);
  EXPECT_LT(Utils::Duration(Utils::FinalAngle(7, Utils::kLandingSpread)), 5.0f);
}

// Only the tables need the fixture, which resets the switch between tests.
class SpinningWheelTables : public StoreFixture {};

TEST_F(SpinningWheelTables, ThePreGameBoosterColumnReplacesTwoSlicesWhileItIsOn) {
  EXPECT_EQ(Utils::CurrentRewards()[2], CollectionRewardData::Single(Kind::Paints, 1));
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  EXPECT_EQ(Utils::CurrentRewards()[2], CollectionRewardData::Single(Kind::PreGameBomb, 2));
  EXPECT_EQ(Utils::CurrentRewards()[7], CollectionRewardData::Single(Kind::PreGameColorClear, 1));
  // The slices other than 2 and 7 must match the base table.
  for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(Utils::CurrentRewards()[static_cast<size_t>(i)], Utils::Rewards()[static_cast<size_t>(i)]);
}

}  // namespace
