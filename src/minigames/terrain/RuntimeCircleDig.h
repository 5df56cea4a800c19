#pragma once

#include "minigames/terrain/TouchBrush.h"

// The digging game's brush: every touch that begins cuts a circle and every move of more than
// touchMoveDistance a capsule, into a digging terrain.
class RuntimeCircleDig : public TouchBrush {
 protected:
  void Update() override;
};
