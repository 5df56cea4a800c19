/*
 * Holds the wheel's odds and prizes and turns a random draw into a slice, a stopping angle and a
 * spin time. Probabilities and both prize columns share the slice index, so a change of order must
 * be made in all three tables.
 */
#include "events/pass/SpinningWheelUtils.h"

#include "data/ABTestManager.h"

using Kind = CollectionRewardData::Kind;

// The eight values add up to 1, so draws from 0 up to 1 are shared out among the slices with no
// remainder.
const std::array<float, SpinningWheelUtils::REWARDS_COUNT>& SpinningWheelUtils::Probabilities() {
  static const std::array<float, REWARDS_COUNT> table = {0.18f, 0.01f, 0.18f, 0.10f, 0.18f, 0.06f, 0.19f, 0.10f};
  return table;
}

const std::array<CollectionRewardData, SpinningWheelUtils::REWARDS_COUNT>& SpinningWheelUtils::Rewards() {
  using R = CollectionRewardData;
  static const std::array<R, REWARDS_COUNT> table = {
      R::Single(Kind::Coins, 50), R::Single(Kind::Coins, 1000), R::Single(Kind::Paints, 1), R::Single(Kind::Bomb, 1),
      R::Single(Kind::Coins, 25), R::Single(Kind::Rocket, 3),   R::Single(Kind::Coins, 25), R::Single(Kind::Shuffle, 1)};
  return table;
}

// Differs from the standard column in slices 2 and 7 only, where pre-game boosters replace the
// paint and the shuffle.
const std::array<CollectionRewardData, SpinningWheelUtils::REWARDS_COUNT>& SpinningWheelUtils::RewardsPreGameBoosters() {
  using R = CollectionRewardData;
  static const std::array<R, REWARDS_COUNT> table = {
      R::Single(Kind::Coins, 50), R::Single(Kind::Coins, 1000), R::Single(Kind::PreGameBomb, 2),
      R::Single(Kind::Bomb, 1),   R::Single(Kind::Coins, 25),   R::Single(Kind::Rocket, 3),
      R::Single(Kind::Coins, 25), R::Single(Kind::PreGameColorClear, 1)};
  return table;
}

const std::array<CollectionRewardData, SpinningWheelUtils::REWARDS_COUNT>& SpinningWheelUtils::CurrentRewards() {
  return ABTestManager::GlobalConfig2.PreBoostersv2 ? RewardsPreGameBoosters() : Rewards();
}

int SpinningWheelUtils::DrawSlice(float v, int previous) {
  float sum = 0;
  for (int i = 0; i < REWARDS_COUNT; ++i) {
    const float p = Probabilities()[static_cast<size_t>(i)];
    // Each range includes its start but not its end. A draw of 0.2 passes slice 0 (up to 0.18) and
    // slice 1 (up to 0.19) and lands on slice 2.
    if (sum <= v && v < sum + p) return i;
    sum += p;
  }
  return previous;
}

// Slice 2 with no offset gives 1440 + 22.5 + 90 = 1552.5 degrees: four full turns, then 112.5. An
// offset must stay under 22.5 either way to remain inside the slice.
float SpinningWheelUtils::FinalAngle(int slice, float offset) {
  return MANDATORY_SPINS * FULL_SPIN_ANGLE + SEGMENT_ANGLE / 2 + SEGMENT_ANGLE * static_cast<float>(slice) + offset;
}

// Proportional to the angle, so later slices spin slightly longer: 1552.5 degrees takes 4.3125.
float SpinningWheelUtils::Duration(float angle) { return angle / FULL_SPIN_ANGLE * DURATION_PER_FULL_SPIN; }
