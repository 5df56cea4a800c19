#pragma once

namespace engine {
class GameObject;
}
class MarketSaleManager;
class SuperSaleManager;

// The menu scene's two weekly sales: for each, its manager with the HUD indicator (countdown
// and notification dot), the panel with its window of items, the gift bubble and the
// claim-previous label, and the template of one item widget. The super sale's window is a
// column of three cards, slot 0 at the top; the market sale's a row of six, slot 0 at the left.
class SaleChainPanel {
 public:
  static constexpr const char* kSuperSale = "SuperSale";
  static constexpr const char* kMarketSale = "MarketSale";
  static constexpr const char* kSuperSaleItem = "SuperSaleItem";    // the item templates
  static constexpr const char* kMarketSaleItem = "MarketSaleItem";

  struct Built {
    SuperSaleManager* super = nullptr;
    MarketSaleManager* market = nullptr;
  };
  static Built Build(engine::GameObject* canvas);
};
