#include "shop/SpecialOffersManager.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuSequence.h"
#include "shop/GetPriceTextShop.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"

bool SpecialOffersManager::ContentsOf(const std::string& productId, Contents* out) {
  const EconomyConfig& c = ABTestManager::EconomyConfig;
  const std::string_view name = ShopProductTable::ShortName(productId);
  if (name == "mega") {
    *out = {c.Shop_mega, 2, 15, 60};
  } else if (name == "legendary") {
    *out = {c.Shop_legendary, 6, 50, 180};
  } else if (name == "giant") {
    *out = {c.Shop_giant, 12, 100, 360};
  } else if (name == "champion") {
    *out = {c.Shop_champion, 28, 200, 720};
  } else {
    return false;
  }
  return true;
}

void SpecialOffersManager::ShowOffer(const std::string& bundle) {
  Bundle = bundle;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning("[Offers] no pop-up queue; the special offer is not shown");
    return;
  }
  queue->AddSequence(MenuSequence::Action::Method(this, &SpecialOffersManager::ShowOfferSeq));
}

void SpecialOffersManager::ShowOfferSeq() {
  Contents c;
  if (!ContentsOf(Bundle, &c)) {
    // Nothing to show: a hidden pop-up must not hold the queue, so it goes on at once.
    engine::Log::Warning("[Offers] " + Bundle + " is not a special-offer bundle; nothing shown");
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
    return;
  }
  ShowOffer(c.boosters, c.boosters, c.boosters, c.coins, c.pregameMinutes, c.paint);
  for (engine::Ref<engine::GameObject>& button : BuyButtons) {
    if (!button) continue;
    engine::Transform* label = button->transform().Find("Buy Text");
    GetPriceTextShop* price = label ? label->gameObject()->GetComponent<GetPriceTextShop>() : nullptr;
    if (!price) continue;
    price->productId = Bundle;
    price->GetPrice();
  }
}

void SpecialOffersManager::ShowOffer(int Bombs, int Rockets, int Shuffles, int Coins, int pregameTime, int paint) {
  if (Background) Background->SetActive(true);
  auto set = [](engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  set(Offer_1_CoinsText, std::to_string(Coins));  // plain digits, no separators
  set(Offer_1_BombsText, "x" + std::to_string(Bombs));
  set(Offer_1_RocketsText, "x" + std::to_string(Rockets));
  set(Offer_1_ShufflesText, "x" + std::to_string(Shuffles));
  set(Paint_Text, "x" + std::to_string(paint));
  if (Offer_1) Offer_1->SetActive(true);
  showing_ = true;
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const int level = game ? game->Level : 0;
  if (ABTestManager::GlobalConfig2.PreBoostersv2 &&
      level + 1 >= ABTestManager::GlobalConfig2.PreGameBoostersStartLevel) {
    for (engine::Ref<engine::GameObject>& entry : PregameBoosters) {
      if (entry) entry->SetActive(true);
    }
    const std::string minutes = TimerUtils::GetTimerStringSmallOnly(engine::TimeSpan::FromMinutes(pregameTime));
    set(PreGB_1Text, minutes);
    set(PreGB_2Text, minutes);
    set(PreGB_3Text, minutes);
  }
}

void SpecialOffersManager::HideOffer() {
  if (Background) Background->SetActive(false);
  if (Offer_1) Offer_1->SetActive(false);
  const bool wasShowing = showing_;
  showing_ = false;
  if (!wasShowing) return;  // a second tap must not take the next pop-up off the queue
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

void SpecialOffersManager::OnBuyButtonClick() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Error("[Offers] no shop manager; " + Bundle + " not bought");
    return;
  }
  shop->Purchase(Bundle);
}
