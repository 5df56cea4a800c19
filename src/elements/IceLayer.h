#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The ice art of a cell: one look per number of layers left (3 full, 2 and 1 cracked; 0 unused).
class IceLayer : public engine::Component {
 public:
  std::array<engine::Ref<engine::GameObject>, 4> ices;

  // Shows the look of n layers and hides the others.
  void Show(int n);

 protected:
  void Awake() override;
};
