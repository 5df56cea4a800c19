#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The shop screen's layout. Before the second purchase its rows follow the first-purchase
// level, from then on the buying tier; it opens collapsed to that layout and expands to every
// row. A scene holds at most one.
class ShopManagement : public SingletonMB<ShopManagement> {
 public:
  static constexpr int kNewOfferDays = 14;
  using Rows = std::vector<engine::Ref<engine::GameObject>>;

  std::vector<std::string> bundlePopups;  // by buying tier - 1
  Rows allItems;
  Rows itemsHidden_1, itemsHidden_3, itemsHidden_4;
  Rows itemsShow_1, itemsShow_3, itemsShow_4;  // entry 0 carries MostPopular, entry 1 BestOffer
  std::array<Rows, 8> itemsShowT;              // itemsShowT_1 .. itemsShowT_8
  Rows newOffers;                              // only after 14 days without a purchase
  engine::Ref<engine::GameObject> buttonShow, buttonHid;
  engine::Ref<engine::GameObject> BestOffer, MostPopular;
  engine::Ref<engine::GameObject> SkipIt;
  engine::Ref<engine::GameObject> loading;  // handed to the ShopManager as its overlay
  int PlayerBuyingLevel = 0;
  int playerBuyingTier = 0;
  int PlayerPassDefult = 0;
  bool store_expanded = false;

  void HidAll();
  void ShowAll();

 protected:
  void Start() override;

 private:
  void HideNewOffers();
  void ShowButtons(bool collapsed);
  void PlaceBadges(const Rows& rows);
};
