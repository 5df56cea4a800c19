#pragma once

#include <optional>

#include "shop/SaleChainTable.h"

// The market sale's chain: 51 items, read once from its shipped table.
class MarketSaleUtils {
 public:
  static constexpr int BUNDLES_COUNT = 51;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.41666666f;  // the week turns on Monday 10:00
  static constexpr const char* kAsset = "Sale/MarketSale.json";

  static SaleChainTable& Table();
  static std::optional<SaleChainTable::Bundle> GetBundle(int BundleIndex) { return Table().GetBundle(BundleIndex); }
};
