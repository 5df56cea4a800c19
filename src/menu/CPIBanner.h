#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A developer panel of on/off options kept in the preferences "op0", "op1", ...: option i is
// on while its entry reads non-zero (option 0 turns on the level's touch indicator).
class CPIBanner : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> buttons;
  std::string onSprite = "OptionOn";
  std::string offSprite = "OptionOff";

  static constexpr int kTouchIndicator = 0;  // the level's touch indicator
  static constexpr int kShopFps = 1;         // the frame rate in the shop's corner
  static std::string OptionKey(int v) { return "op" + std::to_string(v); }
  static bool IsOn(int v);
  void LoadValues();
  void SetOption(int v);

 protected:
  void Start() override { LoadValues(); }
};
