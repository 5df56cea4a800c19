#pragma once

#include "core/SingletonMB.h"
#include "shop/SaleChainManager.h"

// The market sale: 51 items, offered in even weeks (the player's first week included), a
// window of 6.
class MarketSaleManager : public SingletonMB<MarketSaleManager, SaleChainManager> {
 public:
  static constexpr int VISIBLE_ITEMS_COUNT = 6;
  static constexpr const char* kCurrentItem = "CurrentMarketSaleItem";
  static constexpr const char* kHideNotificationBud = "HideMarketSaleNotificationBud";
  static constexpr const char* kWeekIndex = "MarketSaleWeekIndex";

  // Instance() is set only while the sale is open to the player.
  static constexpr bool kPublishesItself = true;
  static bool IsSaleOpen() { return Instance() != nullptr; }

  MarketSaleManager();
  SaleChainTable& Table() const override;
  bool IsCurrentMarketSaleItem(int ItemIndex) const { return IsCurrentItem(ItemIndex); }
  // The indicator's tap (true) and the close button (false).
  void ToggleMarketSalePanel(bool IsActive) { TogglePanel(IsActive); }

 protected:
  bool Gate() const override;
  void Publish(bool on) override;
};
