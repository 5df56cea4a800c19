#pragma once

#include "core/SingletonMB.h"
#include "engine/math/Vector3.h"

// The in-level booster bar. (Its state and the calls the board makes; the booster issue brings
// its buttons and spending.)
class Powerups : public SingletonMB<Powerups> {
 public:
  // Daily quest of a free rocket the board earned.
  static constexpr int kFreeRocketQuest = 36;

  bool isOn = false;  // a booster is armed
  bool isBoom = false;
  bool isRocket = false;
  bool isColor = false;
  bool isBoosterFill = false;
  int coinsUsed = 0;

  // A rocket at position: a free one (the board's fever) counts its quest and plays the fever
  // sound; a bought one plays the placement sound. The caller starts the blast.
  void AddRocket(engine::Vector3 position, bool isFree);
  // A line rocket placed in fill mode.
  void AddRocketFill();
};
