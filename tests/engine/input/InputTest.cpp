/*
 * Feeds touch, mouse and key events into the input state and checks what can be read back frame by
 * frame. Events queued between two calls of Step are taken in together by the next one, so the
 * tests queue, step and then read. Presses and releases show as one-frame edges, while a held
 * state lasts until its release. Input is used through static calls, with no object per test, and
 * the last test checks that Restart clears it.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {};

// Records what components see during Update, to show the frame's input is in place by then.
class TouchWatcher : public Component {
 public:
  std::vector<TouchPhase> seen;

 protected:
  // The count is checked first because asking for a touch that is not there logs an error. Frames
  // without a touch leave no entry.
  void Update() override {
    if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0).phase);
  }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
  Input::TouchDown({100, 200});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "no event this frame";

  // The delta runs from the position of the frame before: 130 - 100 = 30 and 160 - 200 = -40.
  Input::TouchMove({130, 160});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 160));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -40));

  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0)) << "the delta lasts one frame";

  // The release brings a position of its own, 5 to the right of the last move, so the ending frame
  // still has a delta.
  Input::TouchUp({135, 160});
  Step();
  // An ended touch stays listed for this one frame; otherwise nobody could read its Ended phase.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));

  Step();
  EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is gone the frame after";
}

TEST_F(InputTest, ComponentsSeeTheFramesTouchDuringUpdate) {
  // Four steps follow but only three phases are recorded, since the touch is gone by the fourth.
  auto* watcher = GameObject::Create("Watcher")->AddComponent<TouchWatcher>();
  Input::TouchDown({1, 1});
  Step();
  Step();
  Input::TouchUp({1, 1});
  Step();
  Step();
  EXPECT_EQ(watcher->seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Ended}));
}

TEST_F(InputTest, SeveralMovesInOneFrameAddUpToOneDelta) {
  Input::TouchDown({0, 0});
  Step();
  Input::TouchMove({10, 0});
  // The delta spans the whole frame, from (0, 0) to (10, 25); counting the last move alone would
  // give (0, 25).
  Input::TouchMove({10, 25});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 25));
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
  // All three events wait in the queue for the same step. The first frame shows only Began and the
  // end is held over to the second, so code that looks for either phase never misses a quick tap.
  Input::TouchDown({5, 5});
  Input::TouchMove({6, 5});
  Input::TouchUp({7, 5});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Move and release both count, 7 - 5 = 2.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersAreTrackedApartAndCanceledTouchesGo) {
  Input::TouchDown({0, 0}, 0);
  Input::TouchDown({50, 50}, 1);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // The last argument is the finger id, while GetTouch takes an index into the current list. The
  // two agree only while finger 0 is listed.
  Input::TouchMove({60, 50}, 1);
  Input::QueueTouch(0, TouchPhase::Canceled, {0, 0});
  Step();
  // A canceled touch is listed for one more frame, like an ended one.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 0));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // With finger 0 gone, finger 1 has moved up to index 0 but keeps its id, so a finger must be
  // followed by fingerId and not by index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  Input::TouchDown({0, 0}, 0);
  Input::TouchDown({50, 50}, 1);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 1 was never let in, so its move and release must neither disturb finger 0, which stays
  // Stationary, nor be reported as events of an unknown finger.
  Input::TouchMove({70, 50}, 1);
  Input::TouchUp({70, 50}, 1);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Log::Contains("not down")) << "the ignored finger's events are dropped quietly";
}

TEST_F(InputTest, BadTouchEventsAreLoggedAndIgnored) {
  Input::TouchMove({1, 1}, 3);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Log::Contains("finger 3 that is not down"));
  // With no touches even index 0 is out of range: the call logs and still returns a touch, whose
  // finger id is 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(Log::Contains("out of range"));
}

TEST_F(InputTest, MouseDownAndUpLastOneFrame) {
  Input::QueueMouse(0, true, {40, 80});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 80, 0));
  // A move alone changes the position but not the buttons: the press edge is over while the button
  // still reads as held.
  Input::QueueMouseMove({45, 90});
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(45, 90, 0));
  Input::QueueMouse(0, false, {45, 90});
  Step();
  // In the release frame the up edge is set and the held state is already false.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(7)) << "unknown buttons read as up";
}

TEST_F(InputTest, BackKeyIsDownForOneFrame) {
  Input::QueueKey(KeyCode::Escape, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  // A step with no key event ends the press edge only; the key stays held until its release is
  // queued.
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "still held";
  Input::QueueKey(KeyCode::Escape, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ANewAppStartsWithNoInput) {
  Input::TouchDown({1, 1});
  Input::QueueKey(KeyCode::Return, true);
  Step();
  Input::SetMultiTouchEnabled(false);
  // No step follows this move, so Restart meets all three kinds of state: a touch and key already
  // taken in, an event still in the queue, and a changed setting.
  Input::TouchMove({2, 2});
  Restart();
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
