#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A coin balance label of the shop: written when it starts and each time it is enabled.
class GoldButton : public engine::Component {
 public:
  int gold = 0;
  engine::Ref<engine::Text> valueText;

  void UpdateGoldValue();

 protected:
  void OnEnable() override { UpdateGoldValue(); }
  void Start() override { UpdateGoldValue(); }
};
