#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A coin balance label: written once when it starts, and with AutoRef every second from the
// next frame on.
class CoinText : public engine::Component {
 public:
  bool AutoRef = false;
  engine::Ref<engine::Text> textV;
  int coin = 0;

  void UpdateCoins();
  // The balance as every coin label writes it.
  static int Balance();

 protected:
  void Start() override;
};
