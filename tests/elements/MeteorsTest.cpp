/*
 * Drives a handler that the board's own layers don't contain: the test creates it by hand and
 * reports landings to it.
 */
#include <gtest/gtest.h>

#include "elements/GB_Meteors.h"
#include "engine/core/GameObject.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

class MeteorsTest : public ElementFixture {};

TEST_F(MeteorsTest, NoLevelReachesItAndGivenABoardItTakesAnOwlOffTheBottomRow) {
  BuildSettled(Drawn({"RGB", "GOR", "BOG"}, {PT::PlayerRed}));
  for (BoardElement* handler : layers().Handlers()) EXPECT_EQ(dynamic_cast<GB_Meteors*>(handler), nullptr);
  auto* meteors = engine::GameObject::Create("GB_Meteors")->AddComponent<GB_Meteors>(board());
  engine::Ref<BallManager> low = Piece(1, 0), high = Piece(1, 1), plain = Piece(0, 0);
  meteors->ReachedPoint(high.Get(), 1);
  // Neither an owl above the bottom row nor a colour piece on it may start a removal; both must
  // still exist at the end.
  meteors->ReachedPoint(plain.Get(), 0);
  // The clock starts at the one landing that counts, and hiding comes before destruction, so the
  // owl can still be read while waiting for it to hide.
  const double t0 = Now();
  meteors->ReachedPoint(low.Get(), 0);
  double hidden = TimeWhen([&] { return !low->gameObject()->activeSelf(); }, 1);
  EXPECT_NEAR(hidden - t0, GB_Meteors::kHideAfter, 0.006);
  double gone = TimeWhen([&] { return !low; }, 2);
  EXPECT_NEAR(gone - t0, GB_Meteors::kRemoveAfter, 0.006);
  EXPECT_TRUE(high);
  EXPECT_TRUE(plain);
}
