#pragma once

#include "board/PowerUpItem.h"
#include "engine/core/Routine.h"

// The rocket: hits a row (0), a column (1), both (2, cross) or both and the diagonals (3, star).
class RocketItem : public PowerUpItem {
 public:
  int sides = 2;
  engine::Ref<engine::GameObject> lineRL, lineTD, linePlus, lineBoom;
  engine::Ref<engine::GameObject> FireRL, FireTD, FirePlus, FireBoom;
  engine::Ref<engine::GameObject> sparks;
  // The board's fever rocket made by a long link.
  bool linkFever = false;

  static constexpr float kGravityHold = 1.5f;
  static constexpr float kFire = 0.5f;
  static constexpr float kBlastDelay = 0.5f;
  static constexpr float kRemove = 0.6f;

  void Initialized(int pattern);
  void Trigger(float delay);

  void BuildLooks();

 private:
  engine::Routine TriggerRoutine(float delay);
  engine::Ref<engine::GameObject> IdleLook() const;
  engine::Ref<engine::GameObject> FireLook() const;
};
