/*
 * Connects the shop to the menu by filling MenuManager::shopHooks with callbacks. A startup hook
 * registered during static initialization runs Listen; after that the shop acts when the menu
 * calls an entry. One entry creates ShopManager, others build the page and panels, and the ones
 * that need the service look it up at each call, doing nothing or returning false while there is
 * none.
 */
#include "shop/MenuShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "menu/PassThroughScroll.h"
#include "menu/MenuManager.h"
#include "shop/AdventureDealsManager.h"
#include "shop/BuyFunction.h"
#include "shop/PiggyBankManager.h"
#include "shop/SaleChainPanel.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"
#include "shop/ShopScreen.h"
#include "shop/SpecialOffersManager.h"
#include "shop/Survey.h"

namespace {

// Kept for its initializer, which registers Listen; the value itself is not read here.
const int kStartupHook = engine::StartupHooks::Add(&MenuShop::Listen);

// The bot buys nothing and answers no survey: it waits for the piggy bank's pop-ups, closes
// the special offer and declines the survey.
bool DismissOne(MenuShopHooks::Press press) {
  if (PiggyBankManager* piggy = PiggyBankManager::Instance()) {
    if (engine::GameObject* next = piggy->NextPopupButton()) {
      press(next);
      return true;
    }
    // NextPopupButton also gives null in the quarter second between the open button going and the
    // claim button coming. This check holds the bot back for that gap.
    if (piggy->BreakPanel && piggy->BreakPanel->activeInHierarchy()) return true;  // the bank is breaking
  }
  // A shown offer ends the call even when its close button is not found, so the survey is not
  // touched under it.
  if (SpecialOffersManager* offers = SpecialOffersManager::Instance(); offers && offers->Showing() && offers->Offer_1) {
    if (engine::Transform* close = offers->Offer_1->transform().Find("Banner/CloseButton")) press(close->gameObject());
    return true;
  }
  if (Survey* survey = engine::Objects::FindObjectOfType<Survey>(); survey && survey->popUp &&
                                                                    survey->popUp->activeInHierarchy()) {
    if (engine::Transform* decline = survey->popUp->transform().Find("DeclineButton")) press(decline->gameObject());
    return true;
  }
  return false;
}

}  // namespace

// Assigns the whole struct at once: a hook not named here falls back to its default.
void MenuShop::Listen() {
  MenuManager::shopHooks = {
      .startService = [] { engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>(); },
      .buildPage =
          [](engine::GameObject* page) {
            ShopScreen::Build(page, false);
            // The rows scroll up and down inside the menu's pages: a sideways drag on them still
            // turns the page.
            engine::Transform* pages = page->transform().parent();
            auto* outer = pages ? pages->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
            engine::Transform* rows = page->transform().Find(ShopScreen::kRowsView);
            if (!outer || !rows) {
              // The page is already built at this point; without either view it stays as it is and
              // only the passing on of drags is left out.
              engine::Log::Warning("Shop page: no menu pages or rows view to pass drags between");
              return;
            }
            rows->gameObject()->AddComponent<PassThroughScroll>()->yourScrollRect = outer;
          },
      .markOffers =
          [](engine::GameObject* page, engine::GameObject* marker) {
            if (auto* buy = page->GetComponent<BuyFunction>()) buy->shopInd = marker;
          },
      .buildPanels =
          [](engine::GameObject* canvas, engine::GameObject* rightHud) {
            PiggyBankManager::Build(canvas);
            AdventureDealsManager::Build(canvas, rightHud);
            SaleChainPanel::Build(canvas);
          },
      .buildOffers =
          [](engine::GameObject* canvas) {
            SpecialOffersManager::Build(canvas);
            Survey::Build(canvas);  // over the offer: it shows at once, the offer waits in the queue
          },
      .pageShown =
          [](bool shown) {
            // The result tells the menu whether there was a shop to report to. Opening sends two
            // reports, closing one.
            ShopManager* shop = ShopManager::Instance();
            if (!shop) return false;
            if (shown) {
              shop->TrackShopOpenedEvent(false);
              shop->ShopOpenedFunnelEvent(false);
            } else {
              shop->ShopClosedFunnelEvent(false);
            }
            return true;
          },
      .balanceLabel =
          [](engine::Text* label) {
            if (ShopManager* shop = ShopManager::Instance()) shop->goldText = label;
          },
      .loadingCover =
          [](engine::GameObject* loading) {
            if (ShopManager* shop = ShopManager::Instance()) shop->shopLoading = loading;
          },
      .dismissOne = &DismissOne,
      .purchase =
          [](const std::string& name) {
            // True means that the purchase was asked for, not that it was completed.
            ShopManager* shop = ShopManager::Instance();
            if (!shop) return false;
            shop->Purchase(ShopProductTable::Id(name));
            return true;
          },
  };
}
