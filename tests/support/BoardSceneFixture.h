#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// A level-like scene made of engine parts only, for drawing tests and benchmarks: a square
// board of pieces lying on the ground (x, z) under an orthographic main camera looking straight
// down, as the level's board camera does, and a heads-up display of panels, goal bars and texts.
class BoardSceneFixture {
 public:
  static constexpr float kSpacing = 1.1f;
  static constexpr int kColorCount = 5;
  static constexpr engine::Color kColors[kColorCount] = {
      {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0.92f, 0.016f, 1}, {0.6f, 0.3f, 0.8f, 1}};

  struct Board {
    engine::Camera* camera = nullptr;
    std::vector<engine::SpriteRenderer*> pieces;  // row by row
    std::vector<int> colorOf;                     // index into kColors, per piece
  };

  // size x size pieces centred on the origin; the colours are mixed but fixed.
  static Board BuildBoard(int size = 9);
  static engine::Vector3 CellCentre(int x, int z, int size);
  // Adds a link line through the first pieces and one particle effect.
  static void AddLinkAndEffect(const Board& board);
  // 20 widgets on a canvas scaled from 1080x1920.
  static void BuildHud();
};
