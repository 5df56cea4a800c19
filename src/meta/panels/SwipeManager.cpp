/*
 * Times each press, compares its ends on release, then resets for the next one. The last accepted
 * swipe stays in currentSwipe and swipeValue until another replaces it.
 */
#include "meta/panels/SwipeManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void SwipeManager::Update() {
  using engine::Input;
  const engine::Vector2 pointer{Input::mousePosition().x, Input::mousePosition().y};
  if (Input::GetMouseButtonDown(0)) fingerStart = fingerEnd = pointer;
  if (Input::GetMouseButton(0)) swipeDetectTimer += engine::Time::deltaTime();
  // While the flag is off the end stays at the start, so the release measures no movement.
  if (readyToSwipe) fingerEnd = pointer;
  if (!Input::GetMouseButtonUp(0)) return;
  const engine::Vector2 move = fingerEnd - fingerStart;
  if (move.Magnitude() > swipeMinDistance && swipeDetectTimer < swipeDetectTime) {
    currentSwipe = move;
    swipeValue = move.Normalized();
  }
  fingerStart = fingerEnd = {0, 0};
  swipeDetectTimer = 0;
}
