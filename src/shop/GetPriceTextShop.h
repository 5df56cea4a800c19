#pragma once

#include <string>

#include "engine/core/Component.h"

// The store price on a buy button's label. Until the store has a price the label stays empty,
// the button is grey and the price is asked for again every second.
class GetPriceTextShop : public engine::Component {
 public:
  static constexpr double kRetry = 1.0;
  std::string productId;
  bool SkipMaterialUpdate = false;

  void GetPrice();

 protected:
  void Start() override { GetPrice(); }
};
