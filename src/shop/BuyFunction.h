#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The shop screen's buy buttons, in the menu and in the level. Without store purchases it
// swaps the purchase rows for two packs that trade coins for boosters.
class BuyFunction : public engine::Component {
 public:
  struct Pack {
    int price;
    int boosters;  // bombs, rockets and shuffles each
  };
  static constexpr Pack kChinaPack1{500, 6};
  static constexpr Pack kChinaPack2{800, 12};

  std::vector<engine::Ref<engine::GameObject>> removeChina, shopChina;
  engine::Ref<engine::GameObject> confity;
  bool isGameScene = false;

  void BuyItem(const std::string& productId);
  void ChinaPack1() { BuyPack(kChinaPack1); }
  void ChinaPack2() { BuyPack(kChinaPack2); }

 protected:
  void OnEnable() override;

 private:
  void BuyPack(const Pack& pack);
};
