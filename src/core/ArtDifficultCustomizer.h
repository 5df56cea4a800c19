#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Editor helper: keeps the art of one difficulty (0 normal, 1 hard, 2 super hard) and destroys
// the other two lists. Nothing in the game calls it.
class ArtDifficultCustomizer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> normal;
  std::vector<engine::Ref<engine::GameObject>> hard;
  std::vector<engine::Ref<engine::GameObject>> supper_hard;

  void Setup(int value);
};
