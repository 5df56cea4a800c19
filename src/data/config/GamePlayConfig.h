#pragma once

#include <cstdint>

// Power-up rules of the board.
struct GamePlayConfig {
  int32_t RocketTrigger = 9;
  bool RocketItem = false;
  bool LineRocket = false;
  int32_t LineRocketTrigger = 9;
  bool StarsRocket = false;
  int32_t StarsRocketTrigger = 9;
  bool DiamondShape = false;
  bool ThreeShape = false;
  bool SquareItem = false;
  bool FlyingBoomItem = false;
  bool FlyingAutoTrigger = true;
  int32_t FlyingBoomTrigger = 6;
};
