#pragma once

#include <array>

#include "engine/core/Component.h"

// A drawing level's data, on its template: the moves, and per colour (1 to 5, the ball tags
// "Color1" to "Color5") the connections it needs; 0 leaves the colour out of the level.
class DrawLevelsGoal : public engine::Component {
 public:
  static constexpr int kColors = 5;

  int Moves = 5;  // the live move counter once the level is loaded
  int color1 = 0, color2 = 0, color3 = 0, color4 = 0, color5 = 0;

  // The goal of colour index k (colour k + 1); any index past the fifth reads color1.
  int Goal(int k) const;
};
