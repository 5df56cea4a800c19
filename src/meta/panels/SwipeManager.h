#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Swipe tracking on the rooms map: a press followed, within swipeDetectTime, by a release more
// than swipeMinDistance away leaves the swipe and its direction.
class SwipeManager : public engine::Component {
 public:
  float swipeMinDistance = 100;  // screen units
  float swipeDetectTime = 0.5f;  // seconds
  float swipeDetectTimer = 0;
  bool readyToSwipe = true;
  engine::Vector2 fingerStart, fingerEnd, swipeValue, currentSwipe;

  void SwitchFlag(bool flag) { readyToSwipe = flag; }

 protected:
  void Update() override;
};
