#pragma once

#include "engine/core/Component.h"

class BallManager;

// The layers of one fossil chick: which stage look shows, and its break-up. The stage looks are
// the piece's layer images (look i shows while i < layers left).
class Fossiel : public engine::Component {
 public:
  // Declared with the fossil; no rule sets it.
  bool readyToBlast = false;
  // Lowered with each layer (kept beside the piece's layers).
  int stage = 0;

  // Shows the look for part layers left (with its crack sound and shake unless noAnim); part 0
  // breaks the fossil up.
  void BreakFossiel(int part, bool noAnim);
  // The break-up: the looks go, the piece is removed (its goal goes down with the removal).
  void Explode();
};
