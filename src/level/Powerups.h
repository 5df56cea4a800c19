#pragma once

#include "core/SingletonMB.h"

// The in-level booster bar. (Its state only; the booster issue brings its operations.)
class Powerups : public SingletonMB<Powerups> {
 public:
  bool isOn = false;  // a booster is armed
  bool isBoom = false;
  bool isRocket = false;
  bool isColor = false;
  bool isBoosterFill = false;
  int coinsUsed = 0;
};
