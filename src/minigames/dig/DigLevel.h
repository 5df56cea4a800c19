#pragma once

#include "engine/core/Component.h"

// A digging level's goals, on its template: how many balls of each colour must connect
// (0: the colour is not in the level).
class DigLevel : public engine::Component {
 public:
  static constexpr int kColors = 5;

  int color1 = 0;
  int color2 = 0;
  int color3 = 0;
  int color4 = 0;
  int color5 = 0;

  // The goal of colour index k (0 for "Color1"); 0 outside 0..4.
  int Goal(int k) const;
};
