#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The look of a wall piece: twenty look objects, of which the neighbour pattern shows the outline
// (one side look or the fill) and the inner corners.
class NewWall : public engine::Component {
 public:
  // The look objects, all hidden until the board is built, in this order.
  static constexpr std::array<const char*, 20> kLookNames = {
      "isolated", "fill",    "sides3T", "sides3B", "sides3L",  "sides3R",  "sides2H",  "sides2V",  "angleBL", "angleBR",
      "angleTL",  "angleTR", "side1T",  "side1B",  "side1L",   "side1R",   "cornerBL", "cornerBR", "cornerTL", "cornerTR"};
  // Neighbour bits of the wall pattern.
  enum Bit : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kTopLeft = 16, kTopRight = 32, kBottomLeft = 64,
                        kBottomRight = 128 };

  std::array<engine::Ref<engine::GameObject>, 20> looks;
  bool leftWall = false, rightWall = false, topWall = false, bottomWall = false;
  bool bottomLeftWall = false, bottomRightWall = false, topLeftWall = false, topRightWall = false;
  int fourNaighboursWallCount = 0;

  // The names of the looks a neighbour pattern shows: the outline, then the inner corners.
  static std::vector<std::string> LooksFor(unsigned mask);
  // The pattern of the flags.
  unsigned Mask() const;
  // Shows the looks that match the flags, hides the others.
  void SetWalls();
  // The names of the looks now shown.
  std::vector<std::string> Shown() const;

 protected:
  void Awake() override;
};
