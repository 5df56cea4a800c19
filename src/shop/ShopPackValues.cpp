/*
 * Fills a pack row's label once at start; a bundle without a configured amount leaves the label's
 * text alone.
 */
#include "shop/ShopPackValues.h"

#include "engine/present/ui/Text.h"
#include "shop/ShopItemsValues.h"
#include "shop/ShopProductTable.h"

void ShopPackValues::Start() {
  std::optional<int> coins = ShopProductTable::ConfiguredCoins(bundle);
  if (coins && coinOb) coinOb->SetText(ShopItemsValues::N0(*coins));
}
