/*
 * Builds the shop's object tree and wires it to two components: BuyFunction, which the buy buttons
 * call, and ShopManagement, which is handed the rows and controls. One row is made per name in
 * AllRows; the layout functions return only names, and FillLists turns them into lists of those
 * same row objects, so one row can stand in several layouts. Build adds BuyFunction first because
 * the row buttons hold it, then the scrolling view, then the manager with its lists, and last the
 * badges, buttons and overlays. Button callbacks hold Refs and do nothing once their component is
 * gone.
 */
#include "shop/ShopScreen.h"

#include <algorithm>
#include <map>

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/LayoutElement.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "menu/CPIBanner.h"
#include "menu/GoldButton.h"
#include "shop/BuyFunction.h"
#include "shop/GetPriceTextShop.h"
#include "shop/LayoutElementWH.h"
#include "shop/ShopItemsValues.h"
#include "shop/ShopManagement.h"
#include "shop/ShopPackValues.h"
#include "shop/ShopProductTable.h"
#include "shop/ShowFps.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
constexpr float kRowWidth = 960, kRowHeight = 170, kRowGap = 18;
constexpr float kViewHeight = 1060;
constexpr engine::Vector2 kFpsAt{400, 600}, kFpsSize{120, 60};  // right of the balance
constexpr engine::Color kBundleRow{0.24f, 0.30f, 0.48f, 1};
constexpr engine::Color kPackRow{0.21f, 0.36f, 0.40f, 1};
constexpr float kChipHeight = 64, kChipIcon = 44;
// Chips 116 wide at steps of 122 leave 6 units between neighbours. The last one ends at 146 + 58 =
// 204 and the buy button starts at 340 - 130 = 210, so a wider chip or step would run under the
// button.
constexpr float kItemChipWidth = 116;
constexpr float kItemChipX[] = {-220, -98, 24, 146};  // bombs, rockets, shuffles, paint, between coins and price
constexpr engine::Vector2 kLivesChipAt{110, 40};      // beside the title
constexpr engine::Color kBoom{0.75f, 0.75f, 0.80f, 1};  // the icons' colours, light on the dark chip
constexpr engine::Color kRocket{0.95f, 0.55f, 0.20f, 1};
constexpr engine::Color kShuffle{0.55f, 0.40f, 0.85f, 1};
constexpr engine::Color kPaint{0.35f, 0.75f, 0.85f, 1};

// The keys are views of string literals, which last for the whole run. A name missing here gets an
// empty title, so a new row needs an entry here as well as in AllRows.
const std::map<std::string_view, const char*> kTitles = {
    {"coin200", "Pile of coins"},      {"coin500", "Bag of coins"},       {"coin2000", "Chest of coins"},
    {"coin4000", "Barrel of coins"},   {"coin8000", "Vault of coins"},    {"beginnerspackage", "Beginner's pack"},
    {"yummy", "Welcome back pack"},    {"sweet", "Sweet pack"},           {"tasty", "Tasty pack"},
    {"master", "Master pack"},         {"mega", "Mega pack"},             {"super", "Super pack"},
    {"legendary", "Legendary pack"},   {"deluxe", "Deluxe boosters"},     {"divine", "Divine pack"},
    {"giant", "Giant pack"},           {"champion", "Champion pack"}};

// A small block with one label; hidden with its label when the row has none of that item.
engine::Text* Chip(GameObject* parent, const std::string& name, engine::Color colour, float x, float width) {
  GameObject* chip = W::Panel(name, parent, {width, kChipHeight}, colour, {x, -30});
  return W::Label("Value", chip, "", {0, 0}, {width - 8, 60}, kSize.smallFont, kColour.text);
}

// A goods chip: the item's icon in its colour, then its count ("x20"), on the bar's dark block.
engine::Text* ItemChip(GameObject* parent, const std::string& name, const char* icon, engine::Color colour, float x) {
  GameObject* chip = W::Panel(name, parent, {kItemChipWidth, kChipHeight}, kColour.block, {x, -30});
  // With a 116-wide chip the icon's centre is at -58 + 22 + 6 = -30, so it spans -52 to -8. The
  // count is 58 wide and centred at 25, spanning -4 to 54, which leaves 4 units on either side of
  // it.
  W::Picture("Icon", chip, {kChipIcon, kChipIcon}, {-kItemChipWidth / 2 + kChipIcon / 2 + 6, 0}, icon)->SetColor(colour);
  const float textWidth = kItemChipWidth - kChipIcon - 14;
  return W::Label("Value", chip, "", {kItemChipWidth / 2 - textWidth / 2 - 4, 0}, {textWidth, 60}, kSize.smallFont,
                  kColour.text);
}

GameObject* Row(GameObject* rows, std::string_view name, BuyFunction* buy) {
  const ShopProductTable::Product p = ShopProductTable::Find(name);
  // The first four letters alone decide between a coin pack and a bundle, which sets the row's
  // colour, its values component and whether it gets item chips. A bundle whose short name began
  // with "coin" would be built as a pack.
  const bool pack = ShopProductTable::ShortName(name).substr(0, 4) == "coin";
  GameObject* row = W::Panel(ShopScreen::RowName(name), rows, {kRowWidth, kRowHeight}, pack ? kPackRow : kBundleRow);
  engine::Text* title = W::Label("Title", row, ShopScreen::Title(name), {-260, 45}, {400, 60}, kSize.smallFont, kColour.text);
  title->SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::Text* coins = Chip(row, "Coins", kColour.block, -380, 180);
  coins->SetColor(kColour.coin);
  if (pack) {
    auto* values = row->AddComponent<ShopPackValues>();
    values->bundle = ShopProductTable::Id(name);
    values->coinOb = coins;
  } else {
    auto* values = row->AddComponent<ShopItemsValues>();
    values->bundle = ShopProductTable::Id(name);
    // The configured amount counts only for products flagged to give coins; without the flag, or
    // without a configured value, the row holds 0.
    values->coins = p.coins ? ShopProductTable::ConfiguredCoins(name).value_or(0) : 0;
    values->boom = values->rocket = values->shuffle = p.boosters;
    values->paint = p.paint;
    values->unlimLives = p.unlimitedLives;
    values->pregameinf_min = p.preGameMinutes;
    values->coinOb = coins;
    values->boomOb = ItemChip(row, "Bombs", "BombCircle", kBoom, kItemChipX[0]);
    values->rocketOb = ItemChip(row, "Rockets", "RocketCross", kRocket, kItemChipX[1]);
    values->shuffleOb = ItemChip(row, "Shuffles", "ShuffleDiamond", kShuffle, kItemChipX[2]);
    values->paintOb = ItemChip(row, "Paint", "PaintDrop", kPaint, kItemChipX[3]);
    engine::Text* lives = ItemChip(row, "Lives", "HeartCircle", kColour.heart, kItemChipX[3]);
    lives->SetText("24h");
    lives->gameObject()->transform().parent()->gameObject()->transform().SetParent(&row->transform(), false);
    values->unlimLivesOb = lives->transform().parent()->gameObject();
    // The chip was made on the paint chip's spot, because ItemChip sets only x. Raised to y 40 its
    // lower edge is at 40 - 32 = 8, clear of the paint chip's upper edge at -30 + 32 = 2, so a
    // bundle can show both.
    engine::RectTransform::Of(values->unlimLivesOb.Get())->SetAnchoredPosition(kLivesChipAt);
  }
  // The callback keeps its own copy of the full identifier, as it runs long after this function
  // has returned. The price label below gets the same string, so the price shown and the product
  // bought cannot differ.
  const std::string id = ShopProductTable::Id(name);
  Ref<BuyFunction> buyer = buy;
  engine::Button* button = W::Button("BuyButton", row, "", {340, -10}, {260, 120}, kColour.play, [buyer, id] {
    if (buyer) buyer->BuyItem(id);
  });
  engine::Text* price = W::Label("Price", button->gameObject(), "", {0, 0}, {250, 110}, kSize.labelFont, kColour.text);
  auto* priceText = price->gameObject()->AddComponent<GetPriceTextShop>();
  priceText->productId = id;
  return row;
}

// Turns a layout's names into row objects, in the same order, which matters because the first two
// entries carry the badges. The lookup uses at(), which throws on an unknown name, so each name in
// a layout must also be in AllRows.
ShopManagement::Rows Rows(const std::map<std::string_view, GameObject*>& rows,
                          const std::vector<std::string_view>& names) {
  ShopManagement::Rows out;
  for (std::string_view n : names) out.push_back(rows.at(n));
  return out;
}

// Makes one coin-for-booster row. The two packs differ in their numbers and in the BuyFunction
// method they call, so that method comes in as a member pointer and the button calls it on the
// component. The row starts hidden.
GameObject* ChinaPack(GameObject* parent, const char* name, const BuyFunction::Pack& pack, float y, BuyFunction* buy,
                      void (BuyFunction::*method)()) {
  GameObject* row = W::Panel(name, parent, {kRowWidth, 220}, kBundleRow, {0, y});
  W::Label("Title", row, std::to_string(pack.boosters) + " of each booster", {-150, 40}, {620, 70}, kSize.labelFont,
           kColour.text);
  W::Label("Contents", row, "bombs, rockets, shuffles", {-150, -40}, {620, 60}, kSize.smallFont, kColour.text);
  Ref<BuyFunction> buyer = buy;
  W::Button("BuyButton", row, std::to_string(pack.price) + " coins", {320, 0}, {280, 130}, kColour.coin,
            [buyer, method] {
              if (buyer) (buyer.Get()->*method)();
            }, kSize.smallFont)
      ->GetComponent<engine::Image>();
  row->SetActive(false);
  return row;
}

}  // namespace

std::string ShopScreen::Title(std::string_view shortName) {
  const auto it = kTitles.find(shortName);
  return it == kTitles.end() ? std::string() : std::string(it->second);
}

// The full set of row names. FillLists creates the row objects in this order, and Others keeps it
// for the hidden lists, so moving a name here moves it there too.
const std::vector<std::string_view>& ShopScreen::AllRows() {
  static const std::vector<std::string_view> rows = {
      "beginnerspackage", "sweet", "yummy", "tasty", "master", "mega", "super", "legendary", "deluxe",
      "divine", "giant", "champion", "coin200", "coin500", "coin2000", "coin4000", "coin8000"};
  return rows;
}

const std::vector<std::string_view>& ShopScreen::NewOffers() {
  static const std::vector<std::string_view> rows = {"yummy"};
  return rows;
}

namespace {
// The rows a layout leaves out, in AllRows order. Together with the shown ones they cover each row
// exactly once: 4 shown of 17 leaves 13 hidden.
std::vector<std::string_view> Others(const std::vector<std::string_view>& shown) {
  std::vector<std::string_view> out;
  for (std::string_view r : ShopScreen::AllRows()) {
    if (std::find(shown.begin(), shown.end(), r) == shown.end()) out.push_back(r);
  }
  return out;
}
}  // namespace

// Any level other than 3 or 4 gets the starting layout, so 1 and 2 give the same rows. The order
// within each list is part of the result: at level 3 "tasty" comes first and takes the MostPopular
// badge, and "sweet" takes BestOffer.
ShopScreen::Layout ShopScreen::FirstPurchaseLayout(int level) {
  std::vector<std::string_view> shown;
  switch (level) {
    case 3:  // after the beginner's pack
      shown = {"tasty", "sweet", "coin500", "coin2000"};
      break;
    case 4:  // after the bag of coins
      shown = {"master", "tasty", "coin500", "coin2000"};
      break;
    default:
      shown = {"sweet", "beginnerspackage", "coin200", "coin500"};
      break;
  }
  return {shown, Others(shown)};
}

// A tier outside 1 to 8 gives an empty list, not a fallback layout. Unlike the first-purchase
// layouts, no hidden list comes with it.
std::vector<std::string_view> ShopScreen::TierLayout(int tier) {
  switch (tier) {
    // The welcome-back pack closes every tier list; it shows only to a returning buyer.
    case 1: return {"tasty", "sweet", "coin200", "coin500", "yummy"};
    case 2: return {"mega", "master", "tasty", "coin500", "coin2000", "yummy"};
    case 3: return {"super", "mega", "master", "coin2000", "yummy"};
    case 4: return {"legendary", "super", "deluxe", "coin2000", "coin4000", "yummy"};
    case 5: return {"divine", "legendary", "deluxe", "coin4000", "yummy"};
    case 6: return {"giant", "divine", "legendary", "coin4000", "coin8000", "yummy"};
    case 7: return {"giant", "champion", "divine", "coin8000", "yummy"};
    case 8: return {"champion", "giant", "divine", "coin8000", "yummy"};
    default: return {};
  }
}

namespace {

// The rows, one per product, and the lists of them that each layout shows and hides.
void FillLists(ShopManagement* shop, GameObject* rows, BuyFunction* buy) {
  using S = ShopScreen;
  // Each row is created once and shared by the lists below. Switching a row on or off through one
  // list therefore changes it for the others as well.
  std::map<std::string_view, GameObject*> byName;
  for (std::string_view name : S::AllRows()) byName[name] = Row(rows, name, buy);
  shop->allItems = Rows(byName, S::AllRows());
  const S::Layout one = S::FirstPurchaseLayout(1), three = S::FirstPurchaseLayout(3), four = S::FirstPurchaseLayout(4);
  shop->itemsShow_1 = Rows(byName, one.shown);
  shop->itemsHidden_1 = Rows(byName, one.hidden);
  shop->itemsShow_3 = Rows(byName, three.shown);
  shop->itemsHidden_3 = Rows(byName, three.hidden);
  shop->itemsShow_4 = Rows(byName, four.shown);
  shop->itemsHidden_4 = Rows(byName, four.hidden);
  for (int tier = 1; tier <= 8; ++tier) {
    // Tiers count from 1 and the array from 0, so tier 3 is stored at index 2.
    shop->itemsShowT[static_cast<size_t>(tier - 1)] = Rows(byName, S::TierLayout(tier));
  }
  shop->newOffers = Rows(byName, S::NewOffers());
  // The special offer sells only the four large bundles: each tier is offered the one at its
  // own tier or one above (mega 2, legendary 4, giant 6, champion 8).
  shop->bundlePopups.clear();
  // One entry per tier, in tier order: index 2, for tier 3, is "legendary". The names repeat on
  // purpose, as the position carries the tier; dropping a duplicate would shift the later tiers.
  for (const char* name : {"mega", "mega", "legendary", "legendary", "giant", "giant", "champion", "champion"}) {
    shop->bundlePopups.push_back(ShopProductTable::Id(name));
  }
}

}  // namespace

ShopManagement* ShopScreen::Build(GameObject* area, bool isGameScene) {
  auto* buy = area->AddComponent<BuyFunction>();
  buy->isGameScene = isGameScene;
  W::Label("Heading", area, "Shop", {0, 700}, {900, 100}, kSize.titleFont, kColour.text);
  GameObject* balance = W::Panel("Balance", area, {420, 90}, kColour.block, {0, 590});
  W::Sprite("Coin", balance, {60, 60}, {-160, 0}, "CoinCircle", kColour.coin);
  auto* gold = balance->AddComponent<GoldButton>();
  gold->valueText = W::Label("Value", balance, "0", {30, 0}, {320, 80}, kSize.labelFont, kColour.coin);

  // The rows scroll inside a masked view; a column layout stacks the shown ones.
  GameObject* view = W::Panel(kRowsView, area, {kRowWidth + 40, kViewHeight}, engine::Color::Clear(), {0, -20});
  view->AddComponent<engine::RectMask2D>();
  // The view's height is the template's, set once the first layout pass has run.
  view->AddComponent<engine::LayoutElement>();
  view->AddComponent<LayoutElementWH>()->fixH = static_cast<int>(kViewHeight);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* rows = GameObject::Create(kRows, view);
  engine::RectTransform* rowsRect = engine::RectTransform::Of(rows);
  // Anchors and pivot sit at the top centre, so the column hangs from the view's upper edge and
  // extends downwards as rows are added.
  rowsRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rowsRect->SetPivot({0.5f, 1});
  rowsRect->SetSizeDelta({kRowWidth, kViewHeight});
  rowsRect->SetAnchoredPosition({0, 0});
  W::Stack(rows, kRowGap);
  scroll->SetContent(rowsRect);

  auto* shop = area->AddComponent<ShopManagement>();
  FillLists(shop, rows, buy);

  GameObject* best = W::Panel("BestOffer", area, {220, 54}, kColour.red);
  W::Label("Label", best, "Best offer", {0, 0}, {210, 50}, kSize.smallFont * 0.8f, kColour.text);
  W::LetTouchesThrough(best);
  GameObject* popular = W::Panel("MostPopular", area, {240, 54}, kColour.marker);
  W::Label("Label", popular, "Most popular", {0, 0}, {230, 50}, kSize.smallFont * 0.8f, kColour.darkText);
  W::LetTouchesThrough(popular);
  for (GameObject* badge : {best, popular}) {
    // A pivot outside the badge shifts it from the point where it is placed. At 54 high, -0.52
    // puts the pivot 28 units below the lower edge, so the badge floats that far above its point;
    // 0.14 leaves most of its width to the right.
    engine::RectTransform::Of(badge)->SetPivot({0.14f, -0.52f});  // along the row's top edge, right of its title
  }
  shop->BestOffer = best;
  shop->MostPopular = popular;

  Ref<ShopManagement> screen = shop;
  // This button and the collapse button below share one spot, so with both active one would cover
  // the other.
  shop->buttonShow = W::Button(kExpandButton, area, "More offers", {0, -640}, {420, 110}, kColour.button, [screen] {
                       if (screen) screen->ShowAll();
                     }, kSize.labelFont)->gameObject();
  shop->buttonHid = W::Button(kCollapseButton, area, "Fewer offers", {0, -640}, {420, 110}, kColour.button, [screen] {
                      if (screen) screen->HidAll();
                    }, kSize.labelFont)->gameObject();

  // Builds without store purchases trade coins for boosters instead.
  buy->removeChina = {view, shop->buttonShow, shop->buttonHid, best, popular};
  // The rows are children of the view, so listing the view covers them all; the buttons and badges
  // are its siblings and have to be listed one by one. The packs are 220 high at y 300 and 40,
  // which leaves 40 units between them.
  buy->shopChina = {ChinaPack(area, kChinaPack1, BuyFunction::kChinaPack1, 300, buy, &BuyFunction::ChinaPack1),
                    ChinaPack(area, kChinaPack2, BuyFunction::kChinaPack2, 40, buy, &BuyFunction::ChinaPack2)};
  GameObject* confetti = W::Label("Confetti", area, "Enjoy your boosters!", {0, -260}, {900, 90}, kSize.labelFont,
                                  kColour.marker)->gameObject();
  confetti->SetActive(false);
  buy->confity = confetti;

  // The developer's frame rate beside the balance (an option of the developer panel).
  if (CPIBanner::IsOn(CPIBanner::kShopFps)) {
    W::Label(kFps, area, "", kFpsAt, kFpsSize, kSize.smallFont, kColour.text)->gameObject()->AddComponent<ShowFps>();
  }

  GameObject* loading = W::Fill("ShopLoading", area, kColour.blocker);
  W::Label("Label", loading, "Connecting to the store...", {0, 0}, {900, 100}, kSize.labelFont, kColour.text);
  // The overlay fills the whole area and starts hidden; the manager holds it from the next line
  // on.
  loading->SetActive(false);
  shop->loading = loading;
  return shop;
}
