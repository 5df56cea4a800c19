/*
 * Maps colour index 0..4 to its goal field; another index gives 0, as for an absent colour.
 */
#include "minigames/dig/DigLevel.h"

int DigLevel::Goal(int k) const {
  switch (k) {
    case 0: return color1;
    case 1: return color2;
    case 2: return color3;
    case 3: return color4;
    case 4: return color5;
    default: return 0;
  }
}
