#include "engine/present/tween/KeyframeCurve.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(KeyframeCurveTest, PassesThroughItsKeysAndFollowsTheSlopesBetween) {
  // Keys out of order are sorted; flat outside the first and last key.
  const KeyframeCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}, {0.5f, 0.8f, 1, 1}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.8f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
  // A straight line with matching slopes stays straight.
  const KeyframeCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
  for (float t : {0.1f, 0.25f, 0.6f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f) << t;
  // Flat slopes ease in and out: a quarter of the way takes less than a quarter of the value.
  const KeyframeCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(KeyframeCurve().Evaluate(0.3f), 0);
}

class KeyframeCurveTweenTest : public EngineTest {};

TEST_F(KeyframeCurveTweenTest, ATweenEasedByTheCurveMovesAlongIt) {
  GameObject* go = GameObject::Create("Mover");
  const KeyframeCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
  Tweens::MoveLocalY(go->transform(), 100, 2)->SetEase(curve.Ease());
  StepSeconds(0.5);
  EXPECT_NEAR(go->transform().localPosition().y, 100 * curve.Evaluate(0.25f), 2.0f);
  StepSeconds(1.6);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 100);
}

}  // namespace
