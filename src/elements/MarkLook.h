#pragma once

#include <array>
#include <string>

#include "board/BoardArt.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// Small pictures laid on an element's art to show its state (layers left, lit, ready, open
// side): each a child of the art at a local spot, with one picture. Marks of a cell layer go
// in its corners, since the piece on the cell covers its middle.
class MarkLook {
 public:
  // Corners in the order marks fill them. The top-right corner stays bare, so that the layer's
  // own colour always shows there.
  static constexpr std::array<engine::Vector3, 3> kCorners = {
      engine::Vector3{-0.38f, 0, -0.38f}, engine::Vector3{0.38f, 0, -0.38f}, engine::Vector3{-0.38f, 0, 0.38f}};

  static constexpr float kRowZ = -0.16f;

  // A child named name of parent at the local spot, carrying the picture.
  static engine::GameObject* Add(engine::GameObject* parent, const std::string& name, const BoardArt::Look& look,
                                 engine::Vector3 at);
  // Marks 0..n-1 in the corners of parent (n at most 3); spread scales the corners' distance
  // from the middle, for art drawn smaller than its cell.
  static void AddCorners(engine::GameObject* parent, int n, const BoardArt::Look& look, float spread = 1);
  // Spot i of a row of n marks across a piece's lower half, spacing apart, z below the middle.
  static engine::Vector3 RowSpot(int i, int n, float spacing, float z = kRowZ);
};
