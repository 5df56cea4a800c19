#pragma once

#include <string>

#include "elements/GB_Element.h"
#include "engine/math/Color.h"

// One-side blocks: pieces broken only by a removal or hit on their open side.
class GB_OneSideBlock : public GB_Element {
 public:
  using GB_Element::GB_Element;
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // Takes the open side from the piece's layout tile.
  void InitializeOneSideBlock(BallManager* piece);
  // A dark mark near the open side, as a doll marks the side it faces.
  static void ShowOpenSide(BallManager* piece);
  static constexpr const char* kOpenMarkName = "OpenSide";
  static constexpr engine::Color kOpenMarkTint{0.15f, 0.12f, 0.1f, 1};
  static constexpr float kOpenMarkOffset = 0.2f;
  static constexpr float kOpenMarkScale = 0.22f;
  // Breaks the block when the source was on its open side; any other side only shakes it.
  virtual void RemoveBoxes(BallManager* piece, BallManager* source);
  // Whether source sits on the block's open side.
  static bool OpenTowards(const BallManager& block, const BallManager& source);

  // The block's pictures: open to the right (mirrored for the left), upwards, downwards.
  std::string sideBoxSprite = "onesideblock_diamond_side";
  std::string topBoxSprite = "onesideblock_diamond_top";
  std::string bottomBoxSprite = "onesideblock_diamond_bottom";
};
