#pragma once

#include "board/BallManager.h"
#include "engine/core/GameObject.h"

// The layout's start rule of layered pieces (eggs, fossils): the tile's value is kept as the
// piece's counter, and a value of 2 or 1 takes one or two layers off, never the last one (the
// piece would break before the first move).
class LayeredStart {
 public:
  static constexpr float kMarkSpacing = 0.24f;
  static constexpr float kMarkScale = 0.5f;

  // Layers taken off the piece; 0 for a piece that does not come from the layout.
  static int Apply(BallManager* piece, bool isStart);
  // Lays the piece's layer looks out as a row of small marks across its lower half, so that the
  // layers left can be counted on the board.
  static void SpreadLayerLooks(BallManager* piece);
  // The piece's stage component (an egg's NestingDot, a fossil's Fossiel), added on first use
  // with the piece's layers as its stage.
  template <class T>
  static T* StageOf(BallManager* piece) {
    T* stage = piece->GetComponent<T>();
    if (!stage) {
      stage = piece->gameObject()->template AddComponent<T>();
      stage->stage = piece->playerLayers;
    }
    return stage;
  }
};
