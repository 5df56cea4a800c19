/*
 * Supplies the shared sale chain with the market sale's keys, table and level gate, and sets or
 * drops the instance as the sale opens and closes.
 */
#include "shop/MarketSaleManager.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "shop/MarketSaleUtils.h"

// The values are matched by position, so their order must follow the base's settings.
MarketSaleManager::MarketSaleManager()
    : SingletonMB({kCurrentItem, kHideNotificationBud, kWeekIndex, MarketSaleUtils::BUNDLES_COUNT,
                        VISIBLE_ITEMS_COUNT, false, PlacementType::MarketSale,
                        MarketSaleUtils::FEATURE_PADDING_DAYS_AFTER, false}) {}

SaleChainTable& MarketSaleManager::Table() const { return MarketSaleUtils::Table(); }

bool MarketSaleManager::Gate() const {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int level = game ? game->Level : 0;
  // Cleared levels plus 1 is the level number: with a start level of 10, the gate opens after 9
  // cleared levels.
  return ABTestManager::MarketSaleConfig.MarketSale &&
         level + 1 >= ABTestManager::MarketSaleConfig.FeatureStartLevel;
}

void MarketSaleManager::Publish(bool on) {
  if (!on) {
    DropAsInstance();
  } else if (!KeepAsInstance()) {
    engine::Log::Warning("a second MarketSaleManager; the first one stays the open sale");
  }
}
