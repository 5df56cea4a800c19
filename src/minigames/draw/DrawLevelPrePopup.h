#pragma once

#include "minigames/MiniGameTutorial.h"
#include "minigames/draw/DrawGoal.h"

// The drawing game's first-time tutorial: shown until a drawing level has been won.
class DrawLevelPrePopup : public MiniGameTutorial {
 public:
  DrawLevelPrePopup() : MiniGameTutorial(DrawGoal::kDrawLevelNumber) {}
};
