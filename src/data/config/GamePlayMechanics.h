#pragma once

#include "engine/util/Json.h"

// Selects the newer end-of-turn and refill sequence.
struct GamePlayMechanics {
  bool NewMechanicsSequence = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePlayMechanics, NewMechanicsSequence)
