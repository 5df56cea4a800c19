#include "shop/BuyFunction.h"

#include "core/EconomyManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/GameMenuManager.h"
#include "menu/MenuManager.h"
#include "shop/ShopManager.h"

void BuyFunction::OnEnable() {
  if (Nimbrel::IsIAPEnabled()) return;  // the rotating offers start here once they exist
  for (auto& go : removeChina) {
    if (go) go->SetActive(false);
  }
  for (auto& go : shopChina) {
    if (go) go->SetActive(true);
  }
}

void BuyFunction::BuyItem(const std::string& productId) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Error("[Shop] no shop manager; " + productId + " not bought");
    return;
  }
  shop->PurchaseDialogFunnelEvent(productId);
  shop->TrackShopBuyButtonPressedEvent(productId);
  shop->Purchase(productId);
}

void BuyFunction::BuyPack(const Pack& pack) {
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy) return;
  if (economy->GetCoins() < pack.price) {
    const std::string text = Localization::GetTranslation("Need_coins");
    if (MenuManager* menu = MenuManager::Instance()) {
      menu->AddLabelRed(text);
    } else if (GameMenuManager* level = GameMenuManager::Instance()) {
      level->AddLabelError(text);
    }
    return;
  }
  economy->SetCoins(-pack.price, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China", 0);
  economy->SetBoom(pack.boosters, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China");
  economy->SetRocket(pack.boosters, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China");
  economy->SetShuffle(pack.boosters, 0, CurrencyUsed::Non, "", PlacementType::Shop, "", "China");
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateCoinText();
  if (confity) confity->SetActive(true);
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);  // only when the setting is on
}
