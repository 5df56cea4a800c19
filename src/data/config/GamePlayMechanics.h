#pragma once

// Selects the newer end-of-turn and refill sequence.
struct GamePlayMechanics {
  bool NewMechanicsSequence = true;
};
