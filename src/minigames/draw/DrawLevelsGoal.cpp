/*
 * Maps a zero-based colour index to its goal; negative indices read color1 too.
 */
#include "minigames/draw/DrawLevelsGoal.h"

int DrawLevelsGoal::Goal(int k) const {
  switch (k) {
    case 1: return color2;
    case 2: return color3;
    case 3: return color4;
    case 4: return color5;
    default: return color1;
  }
}
