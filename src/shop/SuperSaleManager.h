#pragma once

#include "core/SingletonMB.h"
#include "shop/SaleChainManager.h"

// The super sale: 27 items, offered in odd weeks, a window of 3.
class SuperSaleManager : public SingletonMB<SuperSaleManager, SaleChainManager> {
 public:
  static constexpr int VISIBLE_ITEMS_COUNT = 3;
  static constexpr const char* kCurrentItem = "CurrentSuperSaleItem";
  static constexpr const char* kHideNotificationBud = "HideSuperSaleNotificationBud";
  static constexpr const char* kWeekIndex = "SuperSaleWeekIndex";

  // Instance() is set only while the sale is open to the player.
  static constexpr bool kPublishesItself = true;
  static bool IsSaleOpen() { return Instance() != nullptr; }

  SuperSaleManager();
  SaleChainTable& Table() const override;
  bool IsCurrentSuperSaleItem(int ItemIndex) const { return IsCurrentItem(ItemIndex); }
  // The indicator's tap (true) and the close button (false).
  void ToggleSuperSalePanel(bool IsActive) { TogglePanel(IsActive); }

 protected:
  bool Gate() const override;
  void Publish(bool on) override;
};
