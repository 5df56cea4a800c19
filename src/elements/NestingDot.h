#pragma once

#include "engine/core/Component.h"

class BallManager;

// The shells of one egg: which stage look shows and whether it waits to hatch.
class NestingDot : public engine::Component {
 public:
  // Stage looks come from the piece's layer images: look i shows while i < shells left.
  bool readyToBlast = false;
  // Hatches at once when its last shell goes and hurts no neighbour.
  bool dull = false;
  // Lowered with each shell cracked (kept beside the piece's layers).
  int stage = 0;

  // Shows the look for part shells left; part 0 makes the egg ready to hatch.
  void BreakShell(int part, bool noAnim);
};
