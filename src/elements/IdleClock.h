#pragma once

// The idle clock of a sleeping or waiting piece: it fires every idleTime seconds, a new idleTime
// drawn in [3, 7] s each time.
struct IdleClock {
  float idleTimer = 0;
  float idleTime = 0;

  // Starts at 0 with a first wait drawn.
  void Restart();
  // Adds dt; true when the wait was passed (the clock then restarts with a new wait).
  bool Advance(float dt);
};
