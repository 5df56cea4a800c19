#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The continue offer after a lost level.
struct EGPConfig {
  int32_t EGP_1 = 250;  // coin price of the first continue of a level
  int32_t EGP_2 = 400;
  int32_t EGP_3 = 600;
  int32_t EGP_4 = 800;
  int32_t EGP_5 = 1200;  // fifth and later continues
  bool EPGPlus1 = true;  // the first continue adds the "EGPPlus1" preference (at most 12) to its moves
  bool EPGNoRV = false;  // from EPGNoRVStart on, the first continue offers MovesNoRV moves without a video
  int32_t EPGNoRVStart = 150;
  int32_t MovesNoRV = 3;
  int32_t Moves1 = 3;  // moves added by the first continue
  int32_t Moves2 = 6;  // moves added by later continues
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EGPConfig,
    EGP_1, EGP_2, EGP_3, EGP_4, EGP_5, EPGPlus1, EPGNoRV, EPGNoRVStart, MovesNoRV, Moves1, Moves2)
