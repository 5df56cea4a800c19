/*
 * Checks an animator that plays named states on numbered layers, without any real animation clips.
 * Triggers are logged when set and take effect as the clock steps, where a matching transition
 * uses up the trigger and starts the next state. Progress through a state is measured in runs of
 * its length, so 1 means one full run. The tests step whole frames, 60 to the second, and compare
 * names, logs and progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/present/anim/Animator.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
 protected:
  Animator* NewAnimator() { return GameObject::Create("Owl")->AddComponent<Animator>(); }
};

TEST_F(AnimatorTest, TriggersAreRecordedInOrderAndTransitionsUseThem) {
  Animator* anim = NewAnimator();
  anim->AddState("Sleep", 2, true);
  anim->AddState("Fly", 0.5f);
  anim->AddTransition("fly", "Fly");
  // The last two arguments are the layer and the state the transition may start from. The
  // transition above names no source state, so it can leave Sleep.
  anim->AddTransition("wakeup", "Awake", 0, "Sleep");
  anim->Play("Sleep");
  anim->SetTrigger("blink");
  anim->SetTrigger("fly");
  anim->SetTrigger("blink");
  EXPECT_EQ(anim->triggersReceived(), (std::vector<std::string>{"blink", "fly", "blink"}));
  Step();
  EXPECT_EQ(anim->currentStateName(), "Fly");
  EXPECT_FALSE(anim->IsTriggerSet("fly")) << "used by its transition";
  EXPECT_TRUE(anim->IsTriggerSet("blink")) << "no transition: stays set";
  anim->ResetTrigger("blink");
  EXPECT_FALSE(anim->IsTriggerSet("blink"));

  anim->SetTrigger("wakeup");
  Step();
  EXPECT_EQ(anim->currentStateName(), "Fly") << "wakeup leads on only from Sleep";
  // The trigger was not used up by the step spent in Fly. It is still set here, so returning to
  // Sleep is enough for the next step to lead on to Awake.
  anim->Play("Sleep");
  Step();
  EXPECT_EQ(anim->currentStateName(), "Awake");
  // The log holds states started by Play as well as those reached by transitions.
  EXPECT_EQ(anim->statesPlayed(), (std::vector<std::string>{"Sleep", "Fly", "Sleep", "Awake"}));
}

TEST_F(AnimatorTest, NormalizedTimeFollowsTheStateLengthSpeedAndLooping) {
  struct Case {
    const char* state;
    float length;
    bool loop;
    float speed;
    float after90Frames;
  };
  // 90 frames are 1.5 seconds. A 2-second state at speed 1 gives 1.5 / 2 = 0.75, and at speed 2
  // gives 1.5. The one-second states would also pass 1 but stop there because they do not loop.
  const Case cases[] = {
      {"Idle", 2, true, 1, 0.75f},
      {"Idle", 2, true, 2, 1.5f},    // looping: keeps counting runs
      {"Pop", 1, false, 1, 1},       // one run: holds at its end
      {"Unlisted", 0, false, 1, 1},  // unregistered: 1 s, no loop
  };
  for (const Case& c : cases) {
    Animator* anim = NewAnimator();
    // A length of 0 marks a state that is deliberately left unregistered, so that Play falls back
    // to the defaults.
    if (c.length > 0) anim->AddState(c.state, c.length, c.loop);
    anim->SetSpeed(c.speed);
    anim->Play(c.state);
    EXPECT_EQ(anim->normalizedTime(), 0);
    Step(90);
    EXPECT_NEAR(anim->normalizedTime(), c.after90Frames, 1e-4f) << c.state << " x" << c.speed;
    EXPECT_EQ(anim->GetCurrentStateInfo().IsName(c.state), true);
  }
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeIsStopped) {
  Animator* scaled = NewAnimator();
  Animator* unscaled = NewAnimator();
  unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  scaled->Play("Idle");
  unscaled->Play("Idle");
  Time::SetTimeScale(0);
  Step(30);
  EXPECT_EQ(scaled->normalizedTime(), 0);
  // Idle is not registered here and so lasts one second; 30 frames bring it to 0.5.
  EXPECT_NEAR(unscaled->normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersDefaultToZeroAndLayersAreSeparate) {
  Animator* anim = NewAnimator();
  EXPECT_FALSE(anim->GetBool("move"));
  EXPECT_EQ(anim->GetFloat("speed"), 0);
  EXPECT_EQ(anim->GetInteger("hp"), 0);
  anim->SetBool("move", true);
  anim->SetFloat("speed", 2.5f);
  anim->SetInteger("hp", 3);
  EXPECT_TRUE(anim->GetBool("move"));
  EXPECT_EQ(anim->GetFloat("speed"), 2.5f);
  EXPECT_EQ(anim->GetInteger("hp"), 3);

  anim->Play("Body");
  // The arguments after the name are the layer and the starting progress, so this state begins
  // halfway through without a step.
  anim->Play("Face", 1, 0.5f);
  EXPECT_EQ(anim->currentStateName(0), "Body");
  EXPECT_EQ(anim->currentStateName(1), "Face");
  EXPECT_EQ(anim->normalizedTime(1), 0.5f);
  // A layer on which nothing was played reports an empty name. A negative layer, by contrast, is
  // refused with a log message.
  EXPECT_EQ(anim->currentStateName(2), "");
  anim->Play("Nope", -1);
  EXPECT_TRUE(Log::Contains("no layer -1"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStillButKeepsItsTriggers) {
  Animator* anim = NewAnimator();
  anim->AddTransition("charge", "Charge");
  anim->Play("Idle");
  anim->SetEnabled(false);
  // The trigger arrives while the animator is disabled and waits. The first step after enabling
  // uses it, with no second call needed.
  anim->SetTrigger("charge");
  Step(30);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(anim->normalizedTime(), 0);
  anim->SetEnabled(true);
  Step();
  EXPECT_EQ(anim->currentStateName(), "Charge");
}

}  // namespace
