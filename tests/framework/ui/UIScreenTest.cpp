/*
 * Follows a screen through Closed, Opening, Opened and Closing, and tests the transitions that
 * stretch the moving states over time. Without a transition the change completes inside Open or
 * Close; with one, Animate starts it and a callback reports the end, usually in a later frame.
 * Tests of a transition alone leave the frame out and call Animate on a bare object, counting
 * callbacks in calls while Step and StepSeconds advance the virtual clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/anim/LegacyAnimation.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/RectTransform.h"
#include "FrameFixture.h"
#include "framework/ui/LegacyAnimationScreenTransition.h"
#include "framework/ui/ScaleScreenTransition.h"
#include "framework/ui/SimpleFadeTransition.h"
#include "framework/ui/SlideScreenTransition.h"
#include "framework/ui/TransitionWithAnimator.h"

namespace fixture {
namespace {

using Quorlan::UI::SimpleFadeTransition;
using Quorlan::UI::Navbar::LegacyAnimationScreenTransition;
using Quorlan::UI::Navbar::ScaleScreenTransition;
using Quorlan::UI::Navbar::SlideScreenTransition;

class UIScreenTest : public FrameTest {
 protected:
  // One panel layer holding a titled screen and a plain one, with the frame's notifications journalled.
  void BuildPanels() {
    settings->layers = {Layer("Panels", LayerType::Panel,
                              {Info(Template<TitledScreen>("Titled")), Info(Template<MainPanel>("Main"))})};
    frame = settings->BuildUIFrame();
    frame->OnScreenOpening.push_back([](UIScreenBase*) { Journal().push_back("notify opening"); });
    frame->OnScreenOpened.push_back([](UIScreenBase*) { Journal().push_back("notify opened"); });
    frame->OnScreenClosing.push_back([](UIScreenBase*) { Journal().push_back("notify closing"); });
    frame->OnScreenClosed.push_back([](UIScreenBase*) { Journal().push_back("notify closed"); });
    frame->Initialize(nullptr);
    // Initialize has just created both screens, whose hooks wrote to the journal; dropping that
    // lets a test compare its own entries exactly.
    Journal().clear();
  }

  int calls = 0;
  // The callback captures the fixture and bumps its counter; tests that use it more than once
  // either reset calls or expect the running sum.
  std::function<void()> Count() {
    return [this] { ++calls; };
  }
};

TEST_F(UIScreenTest, WithoutTransitionsOpenAndCloseFinishInsideTheCall) {
  BuildPanels();
  MainPanel* panel = frame->Open<MainPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->State(), ScreenState::Opened);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"notify opening", "hook opening", "notify opened", "hook opened"}))
      << "each notification comes before its hook";
  EXPECT_TRUE(frame->IsInteractable()) << "the block was given back";

  Journal().clear();
  frame->Close<MainPanel>();
  EXPECT_EQ(panel->State(), ScreenState::Closed);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"notify closing", "hook closing", "notify closed", "hook closed"}));
}

TEST_F(UIScreenTest, WrongPropertiesAreRefusedWithoutACallbackAndWithoutKeepingTheBlock) {
  BuildPanels();
  auto* screen = frame->Open(typeid(TitledScreen), std::make_shared<OtherProps>());
  // The screen comes back even from a refused opening, so its state, not the pointer, shows the
  // outcome.
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->State(), ScreenState::Closed);
  EXPECT_EQ(LastProblem(),
            "[UIFrame] Properties passed have wrong type! (fixture::OtherProps instead of fixture::TitleProps)");
  EXPECT_TRUE(Journal().empty()) << "a stopped call runs nothing";
  EXPECT_TRUE(frame->IsInteractable()) << "the refused opening gave its block back";
  EXPECT_EQ(frame->BlockCount(), 0);

  auto* titled = frame->Open<TitledScreen>(std::make_shared<TitleProps>("first"));
  frame->Close<TitledScreen>();
  frame->Open<TitledScreen>();
  EXPECT_EQ(titled->Properties->title, "first") << "an opening without properties keeps the previous ones";
}

// The scale makes Open return in the middle of Opening, with the interaction block still held.
// Close is then refused rather than queued: half a second later the screen is Opened, not Closing,
// and the block is released.
TEST_F(UIScreenTest, CloseWhileOpeningWarnsAndTheOpeningGoesOn) {
  BuildPanels();
  engine::GameObject* main = frame->GetScreen<MainPanel>()->gameObject();
  auto* scale = main->AddComponent<ScaleScreenTransition>();
  frame->GetScreen<MainPanel>()->animIn = scale;
  // Directly on the screen, past the layer's own state check.
  MainPanel* panel = frame->Open<MainPanel>();
  EXPECT_EQ(panel->State(), ScreenState::Opening);
  EXPECT_FALSE(frame->IsInteractable());
  frame->Close<MainPanel>();
  EXPECT_EQ(LastProblem(), "[UIFrame] Screen is not in 'Opened' state, can not close: fixture::MainPanel");
  StepSeconds(0.5);
  EXPECT_EQ(panel->State(), ScreenState::Opened);
  EXPECT_TRUE(frame->IsInteractable());
}

// The component is added by hand, so no layer has set the screen up, and its request to close must
// pass without a state change or a logged problem.
TEST_F(UIScreenTest, UiCloseOnAScreenNoLayerMadeDoesNothing) {
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  auto* screen = loose->AddComponent<PopupA>();
  screen->CloseSelf();
  EXPECT_EQ(screen->State(), ScreenState::Closed);
  EXPECT_EQ(LastProblem(), "");
}

TEST_F(UIScreenTest, AnimatorTransitionRunsOnUnscaledTimeAndOnlyTheLastCallbackCounts) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  auto* animator = target->AddComponent<engine::Animator>();
  animator->AddState("Show", 1.0f);
  auto* transition = target->AddComponent<Tessarine::UIFramework::TransitionWithAnimator>();
  int first = 0;
  transition->Animate(target->transform(), [&] { ++first; });
  // Replaces the animation just started and drops its callback, whereas an interrupted
  // SimpleFadeTransition calls the old one back.
  transition->Animate(target->transform(), Count());
  EXPECT_EQ(animator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
  engine::Time::SetTimeScale(0);
  // The clock runs at 60 frames a second, so the one-second state needs 60 frames; 50 + 12 = 62
  // leaves two spare for noticing the end.
  Step(50);
  EXPECT_EQ(calls, 0) << "still playing at 50 of 60 frames";
  Step(12);
  EXPECT_EQ(calls, 1) << "done once the state has played through, with game time paused";
  EXPECT_EQ(first, 0) << "the interrupted animation never calls back";
  engine::Time::SetTimeScale(1);

  auto* hide = target->AddComponent<Tessarine::UIFramework::TransitionWithAnimator>();
  hide->StateName = TransitionWithAnimatorStateNames::Hide;
  calls = 0;
  hide->Animate(target->transform(), Count());
  EXPECT_EQ(calls, 0);
  // Switching the animator to another state counts as the end of the transition, so whoever waits
  // for the callback still gets it.
  animator->Play("Idle");
  Step();
  EXPECT_EQ(calls, 1) << "the machine left the state";

  engine::GameObject* still = engine::GameObject::Create("NoAnimator");
  auto* none = still->AddComponent<Tessarine::UIFramework::TransitionWithAnimator>();
  none->Animate(still->transform(), Count());
  EXPECT_EQ(calls, 2) << "nothing playing: called back inside Animate";
}

TEST_F(UIScreenTest, AnimatorTransitionEndsTheFrameAfterItsStateReachesTheEnd) {
  for (float length : {0.5f, 1.0f, 0.25f}) {
    SCOPED_TRACE(length);
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* animator = target->AddComponent<engine::Animator>();
    animator->AddState("Show", length);
    auto* transition = target->AddComponent<Tessarine::UIFramework::TransitionWithAnimator>();
    calls = 0;
    transition->Animate(target->transform(), Count());
    int frames = 0;
    // Counts frames instead of assuming a number, since the end depends on the length: about 30
    // frames for 0.5 seconds, 15 for 0.25. The limit of 200 ends the loop if the animator stands
    // still.
    while (animator->GetCurrentStateInfo(0).normalizedTime < 1 && frames < 200) {
      Step();
      ++frames;
    }
    ASSERT_LT(frames, 200);
    EXPECT_EQ(calls, 0) << "a time of 1 is still the state playing";
    Step();
    EXPECT_EQ(calls, 1) << "the next frame finds it played through";
    Step(5);
    EXPECT_EQ(calls, 1);
    engine::Objects::Destroy(target);
    Step();
  }
}

TEST_F(UIScreenTest, ScaleInStretchesXThenY) {
  struct Case {
    float duration, xYSplit, xSeconds, ySeconds;
  };
  // In both rows x takes duration times xYSplit and y takes duration minus xYSplit: 0.5 and 0.25
  // give 0.125 and 0.25 seconds, 1.0 and 0.25 give 0.25 and 0.75.
  for (Case c : {Case{0.5f, 0.25f, 0.125f, 0.25f}, Case{1.0f, 0.25f, 0.25f, 0.75f}}) {
    engine::GameObject* target = engine::GameObject::Create("Scaled");
    auto* scale = target->AddComponent<ScaleScreenTransition>();
    scale->duration = c.duration;
    scale->xYSplit = c.xYSplit;
    calls = 0;
    scale->Animate(target->transform(), Count());
    // Holds before a single frame has passed, so Animate itself sets the starting scale.
    EXPECT_FLOAT_EQ(target->transform().localScale().y, 0.02f);
    engine::Time::SetTimeScale(0);  // unscaled: runs while the game is paused
    // The extra millisecond carries the clock past the end of x. A little of y may have run by
    // then, so y is compared with a margin of 0.03.
    StepSeconds(c.xSeconds + 0.001);
    EXPECT_NEAR(target->transform().localScale().x, 1, 1e-4) << c.duration;
    EXPECT_NEAR(target->transform().localScale().y, 0.02f, 0.03f) << "y waits for x";
    StepSeconds(c.ySeconds / 2);
    // y grows from 0.02 to 1, so its midpoint is 0.02 + 0.98 / 2 = 0.51.
    EXPECT_NEAR(target->transform().localScale().y, 0.51f, 0.07f) << "half way through y";
    EXPECT_EQ(calls, 0);
    StepSeconds(c.ySeconds / 2 + 0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target->transform().localScale(), (engine::Vector3{1, 1, 1}));
    engine::Time::SetTimeScale(1);
  }
}

// A fade of no length still needs one frame before it calls back, and it ends at alpha 1 although
// fadeOut is set.
TEST_F(UIScreenTest, FadeOfZeroEndsInTheFirstFrameAtFullAlpha) {
  engine::GameObject* target = engine::GameObject::Create("Faded");
  auto* fade = target->AddComponent<SimpleFadeTransition>();
  fade->fadeDuration = 0;
  fade->fadeOut = true;
  fade->Animate(target->transform(), Count());
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(target->GetComponent<engine::CanvasGroup>()->alpha(), 1);

  // A new fade while one runs finishes the old one first.
  fade->fadeDuration = 1;
  fade->fadeOut = false;
  calls = 0;
  fade->Animate(target->transform(), Count());
  // Ten frames are a sixth of the one-second fade: enough to pass an alpha of 0.1 but far from the
  // end, so the callback counted below comes from the interruption.
  Step(10);
  EXPECT_GT(target->GetComponent<engine::CanvasGroup>()->alpha(), 0.1f);
  fade->Animate(target->transform(), [] {});
  EXPECT_EQ(calls, 1);
}

// Coming in, x starts one width away at 1080, passes about 540 half way and ends at 0. Going out
// starts from 0 even though the screen rests at (30, 40), and that resting position is restored
// once the move is over.
TEST_F(UIScreenTest, SlideFromRightStartsAScreenWidthAwayAndEndsWhereItWas) {
  engine::GameObject* target = engine::GameObject::Create("Slid");
  engine::RectTransform* rect = engine::RectTransform::Of(target);
  rect->SetSizeDelta({1080, 1920});
  auto* slide = target->AddComponent<SlideScreenTransition>();
  slide->SetOrigin(SlideScreenTransition::Position::Right);
  slide->Animate(target->transform(), Count());
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 1080);
  StepSeconds(0.25);
  EXPECT_NEAR(rect->anchoredPosition().x, 540, 40);
  StepSeconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3);

  rect->SetAnchoredPosition({30, 40});
  slide->isOutAnimation = true;
  slide->Animate(target->transform(), Count());
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3) << "out starts at the origin";
  StepSeconds(0.55);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{30, 40})) << "put back where it was";
}

// calls is not reset between the parts: the first callback comes at once because there is no
// player, the second when the clip's time is up.
TEST_F(UIScreenTest, LegacyClipWaitsItsLengthAndMissingPlayerCallsBackAtOnce) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* transition = bare->AddComponent<LegacyAnimationScreenTransition>();
  transition->clip = {"PopIn", 0.5f};
  transition->Animate(bare->transform(), Count());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(LastProblem(), "[LegacyAnimationScreenTransition] No Animation component in Bare (Transform)");

  auto* player = bare->AddComponent<engine::LegacyAnimation>();
  transition->playReverse = true;
  transition->Animate(bare->transform(), Count());
  // The test adds no clip to the player, so the state found here was registered by Animate.
  ASSERT_NE(player->GetState("PopIn"), nullptr);
  EXPECT_FLOAT_EQ(player->GetState("PopIn")->time, 0.5f) << "reverse starts at the clip's end";
  EXPECT_TRUE(player->IsPlaying("PopIn"));
  // 0.45 seconds falls short of the 0.5 second clip; another 0.1 makes 0.55 and passes its end.
  StepSeconds(0.45);
  EXPECT_EQ(calls, 1);
  StepSeconds(0.1);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace fixture
