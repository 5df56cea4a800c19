#pragma once

#include "minigames/MiniGameTutorial.h"
#include "minigames/dig/DigGameGoal.h"

// The digging game's first-time tutorial: shown until a digging level has been won.
class DigTutorial : public MiniGameTutorial {
 public:
  DigTutorial() : MiniGameTutorial(DigGameGoal::kDigLevelNumber) {}
};
