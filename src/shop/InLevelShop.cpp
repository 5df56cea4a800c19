/*
 * Connects the level's menu to the shop through a set of functions that the menu calls. Those that
 * need the shop manager look it up when called, so Listen does not depend on it existing yet.
 */
#include "shop/InLevelShop.h"

#include <utility>

#include "level/GameMenuManager.h"
#include "shop/ShopManager.h"
#include "shop/ShopScreen.h"

void InLevelShop::Listen() {
  GameMenuManager::shopHooks = {
      .build = [](engine::GameObject* area) { ShopScreen::Build(area, true); },
      .opened =
          [] {
            if (ShopManager* shop = ShopManager::Instance()) {
              shop->TrackShopOpenedEvent(true);
              shop->ShopOpenedFunnelEvent(true);
            }
          },
      .closed =
          [] {
            if (ShopManager* shop = ShopManager::Instance()) shop->ShopClosedFunnelEvent(true);
          },
      .resumeAfterPurchase =
          [](engine::Callback<> resume) {
            if (ShopManager* shop = ShopManager::Instance()) shop->LookForExtraMove = std::move(resume);
          },
      .loading =
          [](engine::GameObject* overlay) {
            if (ShopManager* shop = ShopManager::Instance(); shop && overlay) shop->shopLoading = overlay;
          },
      .passPurchase =
          [](const std::string& productId, engine::Callback<> onComplete) {
            ShopManager* shop = ShopManager::Instance();
            if (!shop) return false;
            // Stored before the purchase starts so that it is in place even if the purchase
            // finishes at once. Without a shop manager the result is false and the completion is
            // dropped.
            shop->PassPurchaseOnComplete = std::move(onComplete);
            shop->Purchase(productId);
            return true;
          },
  };
}
