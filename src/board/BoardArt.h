#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/present/anim/SpriteRenderer.h"

// The picture of a board object: a sprite on a child named "Sprite", so that the picture can be
// smaller than the cell without scaling the object (pieces are children of their cells).
class BoardArt {
 public:
  static constexpr const char* kChildName = "Sprite";
  // Draw order on the board: cells, then cell layers, then pieces and what lies on them.
  static constexpr int kCellOrder = 0;
  static constexpr int kLayerOrder = 1;
  static constexpr int kPieceOrder = 10;

  struct Look {
    std::string sprite;
    engine::Color color = engine::Color::White();
    int order = kCellOrder;
    float scale = 1;
  };

  static engine::SpriteRenderer* Add(engine::GameObject* owner, const Look& look);
  // The renderer Add put on owner, or null.
  static engine::SpriteRenderer* Of(const engine::GameObject* owner);
};
