#pragma once

#include "shop/SaleChainManager.h"

// The market sale: 51 items, offered in even weeks (the player's first week included), a
// window of 6.
class MarketSaleManager : public SaleChainManager {
 public:
  static constexpr int VISIBLE_ITEMS_COUNT = 6;
  static constexpr const char* kCurrentItem = "CurrentMarketSaleItem";
  static constexpr const char* kHideNotificationBud = "HideMarketSaleNotificationBud";
  static constexpr const char* kWeekIndex = "MarketSaleWeekIndex";

  static inline MarketSaleManager* Instance = nullptr;  // set only while the sale is open to the player

  MarketSaleManager();
  SaleChainTable& Table() const override;
  bool IsCurrentMarketSaleItem(int ItemIndex) const { return IsCurrentItem(ItemIndex); }
  // The indicator's tap (true) and the close button (false).
  void ToggleMarketSalePanel(bool IsActive) { TogglePanel(IsActive); }

 protected:
  bool Gate() const override;
  void Publish(bool on) override { Instance = on ? this : (Instance == this ? nullptr : Instance); }
};
