/*
 * Builds and runs the popup that sells the current adventure deal. Build lays out the panel, keeps
 * the widgets in the item's fields and leaves the changing texts empty; Start fills them from the
 * tier and theme the deals manager holds by then. BuyDeal passes the tier's product to the shop
 * with OnPurchaseComplete as the callback, which grants the goods. Both the close button and the
 * end of a purchase go through ExitDeal, which destroys the popup, as does finding no deal on.
 */
#include "shop/AdventureDealsItem.h"

#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/ui/ExitBackAndroid.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "shop/AdventureDealsManager.h"
#include "shop/AdventureDealsUtils.h"
#include "shop/ShopItemsValues.h"
#include "shop/ShopManager.h"

namespace {
constexpr engine::LogTag kLogTag{"Deals"};
}  // namespace

using engine::GameObject;
using W = PanelWidgets;

void AdventureDealsItem::Start() {
  AdventureDealsManager* deals = AdventureDealsManager::Instance();
  if (!deals || !deals->DealOn) {
    ExitDeal();
    return;
  }
  const int tier = deals->currentTiered;
  // One tier number picks the row in each bundle table below, so those tables must keep the same
  // order and length.
  const size_t t = static_cast<size_t>(tier);
  // A label that is not there is skipped, so the remaining texts are still filled.
  auto set = [](engine::Ref<engine::Text>& text, std::string_view value) {
    if (text) text->SetText(std::string(value));
  };
  const size_t theme = static_cast<size_t>(deals->currentTheme);
  // Build adds the sprites in theme order, so the theme number is the index. A number past the end
  // leaves the picture Build put there.
  if (mainImage && theme < ThemeSprites.size()) mainImage->SetSprite(ThemeSprites[theme]);
  set(HeaderText, Localization::GetTranslation("Adventure Deal"));
  set(TimerText, deals->GetTimerString());
  set(OffText, AdventureDealsUtils::BundleOff[t]);
  set(CoinsText, ShopItemsValues::N0(AdventureDealsUtils::BundleCoins[t]));
  set(LiveText, AdventureDealsUtils::BundleLivesString[t]);
  set(BoomText, AdventureDealsUtils::BundleBoostersString[t]);
  set(RocketText, AdventureDealsUtils::BundleBoostersString[t]);
  set(ShuffleText, AdventureDealsUtils::BundleBoostersString[t]);
  set(BuyText, Nimbrel::GetLocalizedProductPrice(AdventureDealsUtils::BundleIDs[t]));
  set(RocketText2, "x" + std::to_string(AdventureDealsUtils::BundleRocket[t]));
  // The plain rocket and the pre-game entries share one place in the panel, so the rocket shows
  // only while the feature is off. With it on, the entry whose index equals the tier's kind shows:
  // kind 1 turns on the second entry and turns off the others.
  const bool preGame = AdventureDealsManager::PreGameFeatureOn();
  if (Rocket) Rocket->SetActive(!preGame);
  const size_t kind = static_cast<size_t>(AdventureDealsUtils::PreGameKindOf(tier));
  for (size_t i = 0; i < preGame_active.size(); ++i) {
    if (preGame_active[i]) preGame_active[i]->SetActive(preGame && i == kind);
  }
  if (preGame) {
    // Hidden entries get the count too, so this loop need not know which one is showing.
    for (auto& label : pregameText) set(label, "x" + std::to_string(AdventureDealsUtils::BundlePreBoosters[t]));
  }
}

void AdventureDealsItem::BuyDeal() {
  AdventureDealsManager* deals = AdventureDealsManager::Instance();
  ShopManager* shop = ShopManager::Instance();
  // The deal may have ended since Start filled the popup, so it is checked again at the press.
  if (!deals || !deals->DealOn || !shop) {
    ExitDeal();
    return;
  }
  shop->Purchase(AdventureDealsUtils::BundleIDs[static_cast<size_t>(deals->currentTiered)],
                 ShopManager::PurchaseCallback::Method(this, &AdventureDealsItem::OnPurchaseComplete));
}

void AdventureDealsItem::OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) {
  AdventureDealsManager* deals = AdventureDealsManager::Instance();
  ShopManager* shop = ShopManager::Instance();
  // A validation that does not say whether it is a restore counts as an ordinary purchase.
  const bool restore = validation.isRestorationPurchase.value_or(false);
  if (deals && shop) {
    // Only a fresh purchase of a known tier may claim a kept grant. Restores and products of no
    // tier go straight to GrantDeal and leave the kept purchases untouched.
    if (restore || !AdventureDealsUtils::TierOf(product.ProductId)) {
      deals->GrantDeal(product.ProductId, restore);  // logs why nothing is given
    } else {
      // The goods and the end of the shop's kept grant in one write: given once, crash or not.
      const int given = shop->ClaimKeptPurchases(
          [&](const Game::Scripts::Data::PendingPurchase& p) {
            // Both ids must match, so another waiting purchase of the same bundle, with its own
            // transaction, is not claimed here.
            return p.TransactionId == product.TransactionID && p.ProductId == product.ProductId;
          },
          [&](const Game::Scripts::Data::PendingPurchase& p) { deals->GrantDeal(p.ProductId, false); });
      // Goods are granted only from inside the claim, so when nothing matches the warning is all
      // that happens.
      if (given == 0) engine::Log::Warning(kLogTag, product.ProductId + " has no grant waiting; nothing given");
    }
  }
  // The popup closes whether or not anything was granted.
  ExitDeal();
}

void AdventureDealsItem::ExitDeal() { engine::Objects::Destroy(gameObject()); }

GameObject* AdventureDealsItem::Build(GameObject* parent) {
  const PanelStyle::Palette& colour = PanelStyle::palette;
  const PanelStyle::Spacing& size = PanelStyle::spacing;
  GameObject* root = W::Fill(AdventureDealsManager::kPopupDeal, parent, colour.blocker);
  auto* item = root->AddComponent<AdventureDealsItem>();
  GameObject* body = W::Panel("Body", root, {940, 1500}, colour.popup, {0, -40});

  // The theme's picture with the title, the discount and the time left over it.
  for (int t = 0; t < AdventureDealsUtils::kThemeCount; ++t) {
    // Must run before the main picture is made, which takes sprite 0 until Start puts in the
    // current theme's.
    item->ThemeSprites.emplace_back(AdventureDealsUtils::ThemeArtOf(t).backdrop);
  }
  item->mainImage = W::Picture("MainImage", body, {880, 420}, {0, 500}, item->ThemeSprites[0]);
  item->HeaderText = W::Label("Header", item->mainImage->gameObject(), "", {0, 140}, {820, 100}, size.titleFont,
                              colour.text);
  GameObject* off = W::Panel("OffBadge", item->mainImage->gameObject(), {300, 110}, colour.red, {-250, 20});
  item->OffText = W::Label("Off", off, "", {0, 0}, {290, 100}, size.labelFont, colour.text);
  GameObject* timer = W::Panel("TimerFrame", item->mainImage->gameObject(), {360, 70}, colour.bar, {0, -160});
  item->TimerText = W::Label("Timer", timer, "", {0, 0}, {350, 66}, size.smallFont, colour.text);

  // The goods: coins, then the unlimited periods, then the pre-game boosters.
  GameObject* coins = W::Box("Coins", body, {880, 130}, {0, 200});
  W::Picture("Icon", coins, {110, 110}, {-300, 0}, "CoinYellowCircle");
  item->CoinsText = W::Label("Value", coins, "", {60, 0}, {560, 120}, size.titleFont, colour.darkText);
  struct Good {
    const char* name;
    const char* sprite;
    const char* caption;
    // Points at the item's own field, so the loop can store each value label where Start will look
    // for it.
    engine::Ref<engine::Text>* label;
    engine::Vector2 at;
  };
  for (const Good& g : {Good{"Lives", "HeartRedCircle", "Lives", &item->LiveText, {-220, 20}},
                        Good{"Bombs", "BombBlackCircle", "Bombs", &item->BoomText, {220, 20}},
                        Good{"Rockets", "RocketOrangeCross", "Rockets", &item->RocketText, {-220, -150}},
                        Good{"Shuffles", "ShuffleCyanDiamond", "Shuffles", &item->ShuffleText, {220, -150}}}) {
    GameObject* box = W::Panel(g.name, body, {420, 150}, colour.page, g.at);
    W::Picture("Icon", box, {90, 90}, {-140, 0}, g.sprite);
    W::Label("Caption", box, g.caption, {50, 30}, {280, 60}, size.smallFont * 0.8f, colour.text);
    *g.label = W::Label("Value", box, "", {50, -28}, {280, 70}, size.labelFont, colour.marker);
  }
  GameObject* preGame = W::Panel("PreGame", body, {860, 130}, colour.block, {0, -310});
  W::Label("Caption", preGame, "Start boosters", {-160, 0}, {480, 80}, size.smallFont, colour.text);
  struct PreGameEntry {
    const char* name;
    const char* sprite;
  };
  // Same place and size as the entries made below; Start must leave only one of them showing, or
  // they overlap.
  GameObject* rocket = W::Box("Rocket", preGame, {300, 120}, {250, 0});
  W::Picture("Icon", rocket, {90, 90}, {-70, 0}, "PreGameRocketOrangeCross");
  item->RocketText2 = W::Label("Count", rocket, "", {60, 0}, {150, 90}, size.labelFont, colour.marker);
  item->Rocket = rocket;
  // The order is a rule: Start compares an entry's index with the tier's pre-game kind, so moving
  // a row would show the wrong booster. A longer preGame_active needs more rows here, as the loop
  // runs over its size.
  const PreGameEntry entries[] = {{"PreGameRocket", "PreGameRocketOrangeCross"},
                                  {"PreGameBomb", "PreGameBombBlackCircle"},
                                  {"PreGameColorClear", "PreGameColorClearPurpleDiamond"}};
  for (size_t i = 0; i < item->preGame_active.size(); ++i) {
    GameObject* entry = W::Box(entries[i].name, preGame, {300, 120}, {250, 0});
    W::Picture("Icon", entry, {90, 90}, {-70, 0}, entries[i].sprite);
    item->pregameText.push_back(W::Label("Count", entry, "", {60, 0}, {150, 90}, size.labelFont, colour.marker));
    // Entries begin hidden, and Start turns on the one that fits the tier.
    entry->SetActive(false);
    item->preGame_active[i] = entry;
  }

  item->BuyButton = W::Button("BuyButton", body, "", {0, -520}, {520, 160}, colour.play,
                              W::Calls(item, &AdventureDealsItem::BuyDeal), size.titleFont);
  // The button is made without a caption; its label is kept so that Start can write the localized
  // price on it.
  item->BuyText = W::LabelOf(item->BuyButton->gameObject());
  W::Button("CloseButton", body, "X", {400, 680}, {110, 110}, colour.red, W::Calls(item, &AdventureDealsItem::ExitDeal),
            size.labelFont);
  root->AddComponent<ExitBackAndroid>();
  // Handed back inactive, so whoever calls Build has to switch the popup on.
  root->SetActive(false);
  return root;
}
