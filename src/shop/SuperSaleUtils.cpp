/*
 * Loads the sale's table on first use and shares it afterwards.
 */
#include "shop/SuperSaleUtils.h"

SaleChainTable& SuperSaleUtils::Table() {
  static SaleChainTable table = [] {
    SaleChainTable t;
    t.Load(kAsset, BUNDLES_COUNT);
    return t;
  }();
  return table;
}
