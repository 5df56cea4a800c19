#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Power-up rules of the board.
struct GamePlayConfig {
  int32_t RocketTrigger = 9;  // link length that leaves a cross rocket
  bool RocketItem = false;  // when false a new rocket or colour-clear item goes off by itself
  bool LineRocket = false;
  int32_t LineRocketTrigger = 9;
  bool StarsRocket = false;  // unused
  int32_t StarsRocketTrigger = 9;  // unused
  bool DiamondShape = false;  // a closed diamond leaves a flying boom
  bool ThreeShape = false;  // a closed triangle leaves a flying boom
  bool SquareItem = false;  // a closed loop leaves a colour-clear item
  bool FlyingBoomItem = false;  // long links leave a flying boom
  bool FlyingAutoTrigger = true;  // flying booms go off by themselves
  int32_t FlyingBoomTrigger = 6;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePlayConfig,
    RocketTrigger, RocketItem, LineRocket, LineRocketTrigger, StarsRocket, StarsRocketTrigger, DiamondShape,
    ThreeShape, SquareItem, FlyingBoomItem, FlyingAutoTrigger, FlyingBoomTrigger)
