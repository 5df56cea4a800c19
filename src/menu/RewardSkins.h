#pragma once

#include <functional>

#include "menu/ChestType.h"
#include "menu/GiftType.h"

namespace engine {
class Object;
}

// Which picture of its event a chest or gift shows. A running event registers the answer for
// its type (its current phase or skin index) and the reward layer asks here, so the layer needs
// nothing of the events; with no live provider the answer is 0, the first picture.
class RewardSkins {
 public:
  using Provider = std::function<int()>;

  // The provider lives as long as its owner (none: until replaced or cleared).
  static void SetChestSkin(ChestType type, Provider provider, engine::Object* owner = nullptr);
  static void SetGiftSkin(GiftType type, Provider provider, engine::Object* owner = nullptr);
  static int ChestSkin(ChestType type);
  static int GiftSkin(GiftType type);
  static void Clear();
};
