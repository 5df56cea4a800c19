#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// One coin-pack row: its coin label shows the configured coins of its product.
class ShopPackValues : public engine::Component {
 public:
  std::string bundle;
  engine::Ref<engine::Text> coinOb;

 protected:
  void Start() override;
};
