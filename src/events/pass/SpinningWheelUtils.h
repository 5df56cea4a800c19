#pragma once

#include <array>

#include "core/CollectionRewardData.h"

// The daily wheel's tables: eight slices of 45 degrees, each drawn with its probability, and the
// prize of each slice (a second column while the pre-game boosters are on). Also the geometry of
// a spin: slice i stops under the pointer at 22.5 + 45 x i degrees of the wheel's turn.
class SpinningWheelUtils {
 public:
  static constexpr int MAXIMUM_SPINS_COUNT = 5;
  static constexpr int REWARDS_COUNT = 8;
  static constexpr const char* GOLD_SPIN_BUNDLE_ID = "com.pemberlin.orbilune.wheelofluckgoldspin";
  static constexpr float FULL_SPIN_ANGLE = 360;
  static constexpr int MANDATORY_SPINS = 4;
  static constexpr float SEGMENT_ANGLE = 45;
  static constexpr float DURATION_PER_FULL_SPIN = 1.0f;
  // A quarter slice either way of the slice's middle.
  static constexpr float kLandingSpread = SEGMENT_ANGLE / 4;

  static const std::array<float, REWARDS_COUNT>& Probabilities();
  static const std::array<CollectionRewardData, REWARDS_COUNT>& Rewards();
  static const std::array<CollectionRewardData, REWARDS_COUNT>& RewardsPreGameBoosters();
  // The column in use (GlobalConfig2.PreBoostersv2 chooses, on each read).
  static const std::array<CollectionRewardData, REWARDS_COUNT>& CurrentRewards();

  // The slice a draw v in [0, 1] lands on; v past every slice (1.0) keeps the previous one.
  static int DrawSlice(float v, int previous);
  // Where the wheel stops for the slice, `offset` degrees off its middle.
  static float FinalAngle(int slice, float offset);
  // How long the wheel turns to reach `angle`.
  static float Duration(float angle);
};
