#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/DesktopPublisherSdk.h"
#include "shop/ShopProductTable.h"
#include "support/EngineTest.h"

namespace {

class ShopProductTableTest : public EngineTest {};

// A product the game sells but the desktop store does not know fails as "no internet" when bought.
TEST_F(ShopProductTableTest, EveryProductTheGameSellsIsInTheDesktopStore) {
  engine::DesktopPublisherSdk sdk;
  sdk.Initialize(nullptr);
  for (const ShopProductTable::Product& product : ShopProductTable::All()) {
    const std::string id = ShopProductTable::Id(product.shortName);
    EXPECT_FALSE(sdk.LocalizedPrice(id).empty()) << id << " is not in Store/Products.json";
  }
}

}  // namespace
