/*
 * Loads the market sale's chain on first use and shares that table.
 */
#include "shop/MarketSaleUtils.h"

SaleChainTable& MarketSaleUtils::Table() {
  static SaleChainTable table = [] {
    SaleChainTable t;
    t.Load(kAsset, BUNDLES_COUNT);
    return t;
  }();
  return table;
}
