/*
 * Simulated pointer events on a test canvas drive the press feedback, and the tests read back the
 * scale it animates, the click sound and the haptic pulse. The fixture creates the audio manager
 * and turns vibrations on before a test makes its widgets. Widgets get a frame after their
 * components are added, so the components have started before the pointer reaches them. Sounds and
 * pulses are checked through recorded counts, so the tests compare numbers before and after a
 * click. The last test covers a separate component that replays a click at the current pointer
 * position.
 */
#include "core/Clicking.h"

#include <gtest/gtest.h>

#include "core/ClickThrough.h"
#include "core/FMODAudioManager.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/present/audio/AudioEvents.h"
#include "engine/present/device/Haptics.h"
#include "engine/present/ui/UIEvents.h"
#include "engine/present/ui/UiTest.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace {

class ClickingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    audio = GameObject::Create("Audio")->AddComponent<FMODAudioManager>();
    Prefs::SetInt("VIBRATIONS_ON", 1);
  }

  // A widget at the canvas centre with the press feedback, and a button when asked.
  Clicking* MakeClicking(const char* name, bool withButton) {
    Image* image = ImageBox(name, canvasObject, {}, {200, 100});
    // The button has to be on the object before the frame below runs; the tests expect HasListener
    // to be true with it and false without it.
    if (withButton) image->gameObject()->AddComponent<Button>();
    Clicking* clicking = image->gameObject()->AddComponent<Clicking>();
    Step();
    return clicking;
  }

  int Clicks() const { return AudioEvents::CountPlayed(audio->FMODDictionary.Click); }

  FMODAudioManager* audio = nullptr;
};

TEST_F(ClickingTest, PressShrinksAndReleaseSpringsBack) {
  Clicking* clicking = MakeClicking("Play", true);
  Transform& t = clicking->transform();
  UIEvents::PointerDown(ScreenPoint({}));
  StepSeconds(0.1);
  EXPECT_LT(t.localScale().x, 1.f);
  StepSeconds(0.15);
  // The press has had 0.25 s by now, so the shrink has ended and an exact comparison with 0.9 is
  // possible; the check at 0.1 s only asks for some shrinking.
  EXPECT_EQ(t.localScale(), Vector3::One() * 0.9f);
  UIEvents::PointerUp(ScreenPoint({}));
  StepSeconds(0.35);
  EXPECT_EQ(t.localScale(), Vector3::One());

  // With useVectors on, the targets are set per axis: the release must end at scaleV (1.1, 1.2,
  // 1), not at one as above.
  clicking->useVectors = true;
  clicking->ScaleLessV = {0.8f, 0.7f, 1};
  clicking->scaleV = {1.1f, 1.2f, 1};
  UIEvents::PointerDown(ScreenPoint({}));
  StepSeconds(0.1);
  UIEvents::PointerUp(ScreenPoint({}));  // released mid-press: the release takes over
  StepSeconds(0.35);
  EXPECT_EQ(t.localScale(), Vector3(1.1f, 1.2f, 1));
}

TEST_F(ClickingTest, ClickPlaysTheClickSoundAndThePulseUnlessHapticIsOff) {
  Clicking* clicking = MakeClicking("Play", true);
  EXPECT_TRUE(clicking->HasListener);
  int pulses = Haptics::PulseCount();
  ASSERT_TRUE(UIEvents::ClickPath("Canvas/Play"));
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(AudioEvents::History().back().parameters.at("Index"), 0);
  EXPECT_EQ(Haptics::PulseCount(), pulses + 1);

  Image* quiet = ImageBox("Quiet", canvasObject, {0, 400}, {200, 100});
  quiet->gameObject()->AddComponent<Button>();
  quiet->gameObject()->AddComponent<Clicking>()->haveHaptic = false;
  Step();
  ASSERT_TRUE(UIEvents::ClickPath("Canvas/Quiet"));
  EXPECT_EQ(Clicks(), 2);
  // The second click adds a sound but no pulse, so the total stays one above the starting count.
  EXPECT_EQ(Haptics::PulseCount(), pulses + 1);
}

TEST_F(ClickingTest, WithoutAButtonItStillScalesButPlaysNoClick) {
  Clicking* clicking = MakeClicking("Badge", false);
  EXPECT_FALSE(clicking->HasListener);
  UIEvents::Click(ScreenPoint({}));
  // The click above is a full press and release, which would play the sound if there were a
  // listener. This second press is held, so that the shrunken scale can be read.
  UIEvents::PointerDown(ScreenPoint({}));
  StepSeconds(0.25);
  EXPECT_EQ(clicking->transform().localScale(), Vector3::One() * 0.9f);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ClickingTest, DestroyedItTakesTheButtonsClickListenersAway) {
  int clicks = 0;
  Button* shared = MakeButton("Shop", canvasObject, &clicks, {0, -400});
  Image* badge = ImageBox("Badge", canvasObject, {}, {100, 100});
  Clicking* clicking = badge->gameObject()->AddComponent<Clicking>();
  clicking->Button = shared;
  Step();
  // One listener is the test's own counter, the other was added by the feedback component on the
  // badge, a different object from the button.
  EXPECT_EQ(shared->onClick.listenerCount(), 2);
  Objects::Destroy(badge->gameObject());
  Step();
  // Zero rather than one: the counter's listener goes together with the component's own.
  EXPECT_EQ(shared->onClick.listenerCount(), 0);
  ASSERT_TRUE(UIEvents::ClickPath("Canvas/Shop"));
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ClickingTest, ClickThroughReplaysATapWhereThePointerIs) {
  int clicks = 0;
  MakeButton("Play", canvasObject, &clicks);
  auto* input = GameObject::Create("EventSystem")->AddComponent<ClickThrough>();
  Input::QueueMouseMove(ScreenPoint({}));
  // The queued mouse move takes effect with this frame; the replayed click needs the pointer over
  // the button.
  Step();
  input->ResimulateClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
