#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One bundle row of the shop: fills its labels from its numbers and the configuration when
// the row starts.
class ShopItemsValues : public engine::Component {
 public:
  std::string bundle;
  int coins = 0, boom = 0, rocket = 0, shuffle = 0, paint = 0;
  bool unlimLives = false;
  int pregameinf_min = 60;
  engine::Ref<engine::Text> coinOb, boomOb, rocketOb, shuffleOb, paintOb, boomOb_2, rocketOb_2, shuffleOb_2;
  engine::Ref<engine::GameObject> unlimLivesOb, boosters_1, boosters_2, PreBoosters_Inf;
  engine::Ref<engine::Text> PreBoosters_Inf_text;

  // "N0": the number with thousands separators (12,500).
  static std::string N0(int value);
  void Fill();

 protected:
  void Start() override { Fill(); }
};
