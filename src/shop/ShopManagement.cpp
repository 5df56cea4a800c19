/*
 * Picks the visible shop rows from the buying state ShopManager keeps in the preferences. Start
 * reads that state and builds the collapsed layout with HidAll; ShowAll switches every row on.
 * Both hide the new offers after showing rows, since a later ShowRows would bring them back.
 */
#include "shop/ShopManagement.h"

#include <algorithm>

#include "core/Nimbrel.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/storage/Prefs.h"
#include "shop/ShopManager.h"

namespace {

void ShowRows(const ShopManagement::Rows& rows, bool shown) {
  for (const auto& row : rows) {
    if (row) row->SetActive(shown);
  }
}

// Without a row the badge is still switched on, but stays where it is.
void Badge(const engine::Ref<engine::GameObject>& badge, const engine::Ref<engine::GameObject>& row) {
  if (!badge) return;
  badge->SetActive(true);
  if (!row) return;
  badge->transform().SetParent(&row->transform(), false);
  // At the origin of its new parent, drawn over the row.
  if (engine::RectTransform* rect = engine::RectTransform::Of(badge.Get())) rect->SetAnchoredPosition({0, 0});
  badge->transform().SetSiblingIndex(row->transform().childCount());
}

}  // namespace

void ShopManagement::Start() {
  PlayerBuyingLevel = engine::Prefs::GetInt(ShopManager::kPlayerBuyingLevel, 0);
  playerBuyingTier = engine::Prefs::GetInt(ShopManager::kPlayerBuyingTier, 0);
  PlayerPassDefult = engine::Prefs::GetInt(ShopManager::kPlayerPassDefult, 0);
  if (ShopManager* manager = ShopManager::Instance(); manager && loading) manager->shopLoading = loading;
  HidAll();
}

void ShopManagement::PlaceBadges(const Rows& rows) {
  Badge(BestOffer, rows.size() > 1 ? rows[1] : engine::Ref<engine::GameObject>());
  Badge(MostPopular, rows.empty() ? engine::Ref<engine::GameObject>() : rows[0]);
}

void ShopManagement::HidAll() {
  ShowRows(allItems, true);
  const int level = std::min(PlayerBuyingLevel, 4);
  // A product counted as plus one leaves the first purchase at 1, still on the level layouts;
  // other products write 3 and go straight to the tiers.
  if (PlayerPassDefult > 1) {
    ShowRows(allItems, false);
    if (playerBuyingTier >= 1 && playerBuyingTier <= 8) {
      // Tier 3 reads entry 2. A tier outside 1 to 8 leaves every row hidden.
      const Rows& rows = itemsShowT[static_cast<size_t>(playerBuyingTier - 1)];
      ShowRows(rows, true);
      PlaceBadges(rows);
    } else {
      if (BestOffer) BestOffer->SetActive(true);
      if (MostPopular) MostPopular->SetActive(true);
    }
  } else {
    const Rows* hidden = &itemsHidden_1;
    const Rows* shown = &itemsShow_1;
    if (level == 3) {
      hidden = &itemsHidden_3;
      shown = &itemsShow_3;
    } else if (level == 4) {
      hidden = &itemsHidden_4;
      shown = &itemsShow_4;
    }
    // Levels 0, 1 (and 2, which no purchase writes) use the first layout.
    ShowRows(*hidden, false);
    // Shown after the hiding, so a row in both lists ends up visible.
    ShowRows(*shown, true);
    PlaceBadges(*shown);
  }
  HideNewOffers();
  store_expanded = false;
  ShowButtons(true);
  if (SkipIt) SkipIt->SetActive(false);
}

void ShopManagement::ShowAll() {
  ShowRows(allItems, true);
  HideNewOffers();
  store_expanded = true;
  ShowButtons(false);
  if (SkipIt) SkipIt->SetActive(true);
}

void ShopManagement::HideNewOffers() {
  // A purchase 20 days ago gives 20 and leaves the offers alone. With no stored purchase date the
  // value is 0, so they are hidden too.
  if (ShopManager::LastPuerchaseTime() <= kNewOfferDays) ShowRows(newOffers, false);
}

void ShopManagement::ShowButtons(bool collapsed) {
  // Without store purchases there is nothing to expand.
  const bool store = Nimbrel::IsIAPEnabled();
  if (buttonShow) buttonShow->SetActive(store && collapsed);
  if (buttonHid) buttonHid->SetActive(store && !collapsed);
}
