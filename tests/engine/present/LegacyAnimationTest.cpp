/*
 * Plays clips over real engine frames to pin down which clip is the default, how starting it
 * affects the others, and where playback ends in each direction.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/present/anim/LegacyAnimation.h"
#include "support/EngineTest.h"

namespace {

class LegacyAnimationTest : public EngineTest {};

TEST_F(LegacyAnimationTest, TheDefaultClipPlaysAloneAndStopsAtEitherEnd) {
  auto* player = engine::GameObject::Create("Player")->AddComponent<engine::LegacyAnimation>();
  EXPECT_FALSE(player->Play()) << "no default clip yet";
  player->AddClip({"Idle", 2});
  player->SetClip({"Open", 0.5f});
  ASSERT_NE(player->clip(), nullptr);
  EXPECT_EQ(player->clip()->name, "Open");
  player->Play("Idle");
  EXPECT_TRUE(player->Play());
  EXPECT_TRUE(player->IsPlaying("Open"));
  EXPECT_FALSE(player->IsPlaying("Idle")) << "playing the default stops the others";
  StepSeconds(0.25);
  EXPECT_NEAR(player->GetState("Open")->time, 0.25f, 0.02f);
  // 0.25 s plus 0.3 s overruns the 0.5 s clip, so the state's time must be held at 0.5 and not run
  // on to 0.55.
  StepSeconds(0.3);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(player->GetState("Open")->time, 0.5f);

  engine::LegacyAnimation::State* open = player->GetState("Open");
  open->speed = -1;
  // The forward run left the time at 0.5, so the reversed clip has its full length to cover, and
  // 0.6 s is enough to reach 0.
  player->Play();
  StepSeconds(0.6);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(open->time, 0) << "backwards to the start";
}

}  // namespace
