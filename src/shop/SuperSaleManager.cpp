/*
 * Supplies the shared sale chain with the super sale's keys, sizes and table, and decides from the
 * test configuration and the player's level whether the sale may open. The instance can be found
 * only while it is published.
 */
#include "shop/SuperSaleManager.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "shop/SuperSaleUtils.h"

SuperSaleManager::SuperSaleManager()
    : SingletonMB({kCurrentItem, kHideNotificationBud, kWeekIndex, SuperSaleUtils::BUNDLES_COUNT,
                        VISIBLE_ITEMS_COUNT, true, PlacementType::SuperSale,
                        SuperSaleUtils::FEATURE_PADDING_DAYS_AFTER, true}) {}

SaleChainTable& SuperSaleManager::Table() const { return SuperSaleUtils::Table(); }

bool SuperSaleManager::Gate() const {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // Level is compared one up: a FeatureStartLevel of 10 is reached at Level 9. Without game data
  // it counts as 0.
  const int level = game ? game->Level : 0;
  return ABTestManager::SuperSaleConfig.SuperSale && level + 1 >= ABTestManager::SuperSaleConfig.FeatureStartLevel;
}

void SuperSaleManager::Publish(bool on) {
  if (!on) {
    DropAsInstance();
  } else if (!KeepAsInstance()) {
    engine::Log::Warning("a second SuperSaleManager; the first one stays the open sale");
  }
}
