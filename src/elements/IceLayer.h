#pragma once

#include <array>

#include "board/BoardArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// The ice art of a cell: one look per number of layers left (3 full, 2 and 1 cracked; 0 unused).
// Each look shows as many dark marks in the cell's corners as layers are left.
class IceLayer : public engine::Component {
 public:
  static constexpr engine::Color kMarkTint{0.12f, 0.28f, 0.55f, 1};
  static constexpr int kMarkOrder = BoardArt::kLayerOrder + 2;  // over the ice, under the piece
  static constexpr float kMarkScale = 0.22f;  // of the art, drawn at 0.8 of the cell

  std::array<engine::Ref<engine::GameObject>, 4> ices;

  // Shows the look of n layers and hides the others.
  void Show(int n);

 protected:
  void Awake() override;
};
