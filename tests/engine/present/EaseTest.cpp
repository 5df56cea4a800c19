/*
 * Compares the easing functions with tables of known results. One table covers the named eases
 * with default parameters at five evenly spaced times, and a second covers the flash eases with
 * explicit counts and powers. The last test checks the optional parameters against hand-worked
 * formulas and the handling of times outside the range.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/present/tween/Ease.h"

using namespace engine;

namespace {

// Many rows can be cross-checked against each other. The Out form is usually the In form turned
// round, 1 - In(1 - t): OutQuad at 0.25 is 1 - 0.5625 = 0.4375. For the power curves, the first
// half of InOut is In at double speed and half height: InOutQuad at 0.25 is 0.25 / 2 = 0.125. The
// elastic and flash rows do not follow the first rule.
struct Golden {
  Ease ease;
  std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from the textbook formulas in double precision, default parameters
// (overshoot / amplitude 1.70158, period 0; flashes: round(1.70158) = 2 flashes, power 0).
const Golden kGolden[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {Ease::OutQuart, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {Ease::OutQuint, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::InElastic, {0, -0.005524272f, -0.05288374f, -0.1223789f, 1}},
    {Ease::OutElastic, {0, 0.7008444f, 0.9783663f, 1.005524f, 1}},
    {Ease::InOutElastic, {0, 0.02579667f, 0.5f, 1.001858f, 1}},
    {Ease::InBack, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {Ease::InOutBack, {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {Ease::OutBounce, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
    {Ease::Flash, {0, 0.5f, 1, 0.5f, 0}},
    {Ease::InFlash, {0, 0.25f, 1, 0.25f, 0}},
    {Ease::OutFlash, {0, 0.75f, 1, 0.75f, 0}},
    {Ease::InOutFlash, {0, 0.5f, 1, 0.5f, 0}},
};

TEST(EaseTest, EveryNamedEaseMatchesItsGoldenValues) {
  // The order must match the columns of the table, since both are read with the same index.
  constexpr float kTimes[] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const Golden& g : kGolden) {
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(Evaluate(g.ease, kTimes[i]), g.at[i], 2e-6f) << EaseName(g.ease) << " at t=" << kTimes[i];
    }
  }
  // This count relies on InOutFlash being the last ease and on the values running from 0 without
  // gaps.
  EXPECT_EQ(std::size(kGolden), static_cast<size_t>(Ease::InOutFlash) + 1) << "every ease has a row";
}

// The columns differ from those of the golden table: 0.125 is added and 0 is left out.
struct FlashCase {
  Ease ease;
  float flashes;
  float power;
  std::array<float, 5> at;  // t = 0.125, 0.25, 0.5, 0.75, 1
};

TEST(EaseTest, FlashesCountAndPowerShapeTheRun) {
  // The run is split into as many ramps as there are flashes, alternately up and down. With 3
  // flashes, t = 0.5 is 1.5 ramps in, halfway down the second, so 0.5. A positive power p scales
  // the result by 1 - p * t: at t = 0.5 with p = 0.5 that is 0.5 * 0.75 = 0.375. A negative one
  // scales by 1 - |p| * (1 - t): 4 flashes at t = 0.25 stand at a peak, giving 1 - 0.5 * 0.75 =
  // 0.625.
  const FlashCase cases[] = {
      {Ease::Flash, 3, 0, {0.375f, 0.75f, 0.5f, 0.25f, 1}},                    // odd count ends up
      {Ease::Flash, 3, 0.5f, {0.3515625f, 0.65625f, 0.375f, 0.15625f, 0.5f}},  // fading out
      {Ease::Flash, 4, -0.5f, {0.28125f, 0.625f, 0, 0.875f, 0}},               // fading in, even count ends down
      {Ease::InOutFlash, 3, 0, {0.28125f, 0.875f, 0.5f, 0.125f, 1}},
      {Ease::InOutFlash, 3, 0.5f, {0.2636719f, 0.765625f, 0.375f, 0.078125f, 0.5f}},
      {Ease::OutFlash, 3, 0.5f, {0.5712891f, 0.8203125f, 0.5625f, 0.2734375f, 0.5f}},
  };
  constexpr float kTimes[] = {0.125f, 0.25f, 0.5f, 0.75f, 1};
  for (const FlashCase& c : cases) {
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(Evaluate(c.ease, kTimes[i], c.flashes, c.power), c.at[i], 2e-6f)
          << EaseName(c.ease) << " n=" << c.flashes << " p=" << c.power << " t=" << kTimes[i];
    }
  }
}

TEST(EaseTest, ParametersAndRangeAreHonoured) {
  // Back overshoot 0 is a plain cubic.
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
  // Elastic with amplitude 1 and period 0.3: 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) + 1.
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, 1, 0.3f), 1.015625f, 1e-5f);
  // Times outside [0, 1] are clamped.
  EXPECT_EQ(Evaluate(Ease::OutQuad, -1), 0);
  // The time is clamped, not the result: OutBack ends at exactly 1 but rises above 1 on the way,
  // to about 1.088 at t = 0.5.
  EXPECT_EQ(Evaluate(Ease::OutBack, 2), 1);
}

}  // namespace
