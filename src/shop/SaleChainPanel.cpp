/*
 * Builds both weekly sales of the menu in code: one inactive holder per sale receives the manager
 * component, the HUD indicator, the panel and the gift bubble, and is switched on last. A constant
 * `SaleLook` per sale supplies sizes, texts and orientation, so the same builders serve the column
 * and the row. Each builder writes what it makes into the public fields of the manager or card.
 * Item cards are not made during this build; a registered factory makes one on demand. Taps come
 * back through closures that hold a `Ref` and test it before calling on.
 */
#include "shop/SaleChainPanel.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Clicking.h"
#include "core/CollectionRewardLooks.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/CollectionRewardVisualizer.h"
#include "shop/MarketSaleManager.h"
#include "shop/SaleItemController.h"
#include "shop/SuperSaleManager.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;

// Needs at least one entry: `RewardCell` reads the first one directly for the gift's initial
// picture. The same list also serves as the chest sprites.
const std::vector<std::string> kGiftSprites = {"SaleGiftPinkBox"};

// The cards' looks: locked by skin, then the highlighted one.
const std::vector<std::string> kCardSprites = {"SaleCardGreyPanel", "SaleCardCyanPanel", "SaleCardWhitePanel"};
const std::vector<std::string> kButtonSprites = {"SaleButtonBlueButton", "SaleButtonTealButton", "SaleButtonGreenButton"};

// What differs between the two sales' screens.
struct SaleLook {
  const char* root;
  const char* title;
  // Used as the template key, as the manager's `SaleItem` and as the name of the card's root
  // object, so the registered key and the one the manager holds cannot drift apart.
  const char* itemTemplate;
  SaleItemType type;
  engine::Color accent;
  Vector2 body;
  Vector2 item;
  // Taken from the manager class's own constant rather than repeated as a number, because the
  // manager expects one widget per slot position.
  int slots;
  bool column;
  float rewardCell;
};
constexpr engine::Color kPurple{0.60f, 0.30f, 0.80f, 1};
constexpr engine::Color kOrange{0.98f, 0.55f, 0.12f, 1};
const SaleLook kSuper{SaleChainPanel::kSuperSale, "Super Sale", SaleChainPanel::kSuperSaleItem, SaleItemType::SuperSale,
                      kPurple, {980, 1500}, {900, 320}, SuperSaleManager::VISIBLE_ITEMS_COUNT, true, 150};
// Six cards of width 165 with gaps of 10 take 1040 of the body's 1050, so a wider card or another
// slot needs a wider body too.
const SaleLook kMarket{SaleChainPanel::kMarketSale, "Market Sale", SaleChainPanel::kMarketSaleItem,
                       SaleItemType::MarketSale, kOrange, {1050, 1250}, {165, 700},
                       MarketSaleManager::VISIBLE_ITEMS_COUNT, false, 140};

// Slot positions in the window: a column from the top, or a row from the left.
std::vector<Vector2> SlotPositions(const SaleLook& look) {
  std::vector<Vector2> positions;
  // Distance between the centres of neighbouring slots, the card's extent plus a gap: 320 + 40 =
  // 360 for the super sale, 165 + 10 = 175 for the market sale.
  const float step = look.column ? look.item.y + 40 : look.item.x + 10;
  // Half the distance between the first and last centres, which centres the window on its parent.
  // Three column slots land at y = 360, 0 and -360.
  const float first = (static_cast<float>(look.slots) - 1) * step / 2;
  for (int k = 0; k < look.slots; ++k) {
    const float along = first - step * static_cast<float>(k);
    // The falling value suits a column as it is, since y grows upwards; a row needs it negated to
    // run left to right. With six slots, 437.5 becomes x = -437.5 for slot 0 and the last slot
    // ends at 437.5.
    positions.push_back(look.column ? Vector2{0, along} : Vector2{-along, 0});
  }
  return positions;
}

// One reward: its picture and amount, or a gift that opens the bubble of what it holds.
CollectionRewardVisualizer* RewardCell(const std::string& name, GameObject* parent, Vector2 position, float cell,
                                       SaleItemController* owner) {
  // All sizes and offsets inside derive from `cell`, so one builder serves the ordinary card
  // cells, the smaller grouped ones and the bubble's. Icons and amounts start empty because no
  // reward is known at this point.
  GameObject* root = W::Box(name, parent, {cell, cell}, position);
  auto* reward = root->AddComponent<CollectionRewardVisualizer>();
  reward->RewardSprites = CollectionRewardLooks::Sprites();
  reward->GiftSprites = kGiftSprites;
  reward->ChestSprites = kGiftSprites;
  reward->InfiniteIconOffset = 0;  // the amount stays centred: the unlimited items show "m" or "h"
  reward->PiggyBankCoinsIconOffset = 0;
  GameObject* single = W::Box("Item", root, {cell, cell});
  reward->RewardItemParent = single;
  reward->RewardIcon = W::Picture("Icon", single, {cell * 0.55f, cell * 0.55f}, {0, cell * 0.14f}, "");
  reward->RewardText = W::Label("Amount", single, "", {0, -cell * 0.32f}, {cell, cell * 0.32f}, cell * 0.26f,
                                kColour.darkText);
  W::LetTouchesThrough(reward->RewardText->gameObject());
  engine::Image* gift = W::Picture("Gift", root, {cell * 0.7f, cell * 0.7f}, {0, 0}, kGiftSprites[0]);
  // The gift picture is itself the tap target, so it takes raycasts while its label lets them
  // through; otherwise the label could intercept a tap meant for the button.
  gift->SetRaycastTarget(true);
  W::Label("Label", gift->gameObject(), "Gift", {0, 0}, {cell * 0.7f, cell * 0.3f}, cell * 0.2f, kColour.text);
  W::LetTouchesThrough(W::LabelOf(gift->gameObject())->gameObject());
  // `owner` is null for the cells inside the bubble, and the test in the listener then turns a tap
  // into nothing, so a gift shown there cannot open a further bubble.
  engine::Ref<SaleItemController> item = owner;
  engine::Ref<CollectionRewardVisualizer> self = reward;
  gift->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([item, self] {
    if (item && self) item->ShowBubbleParent(self.Get());
  });
  gift->gameObject()->SetActive(false);
  reward->RewardBundle = gift;
  // The "+N" label that floats up when the reward is taken.
  GameObject* floating = W::Box("Floating", root, {cell * 1.4f, cell * 0.5f});
  reward->FloatingRewardIcon = W::Picture("Icon", floating, {cell * 0.35f, cell * 0.35f}, {-cell * 0.4f, 0}, "");
  reward->FloatingRewardText =
      W::Label("Amount", floating, "", {cell * 0.2f, 0}, {cell * 0.9f, cell * 0.4f}, cell * 0.28f, kColour.play);
  W::LetTouchesThrough(reward->FloatingRewardText->gameObject());
  floating->SetActive(false);
  reward->FloatingReward = floating;
  return reward;
}

// An image that shows the sprite in its own colours.
engine::Image* Look(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, bool overlay) {
  engine::Image* image = W::Panel(name, parent, size, engine::Color::White(), position)->GetComponent<engine::Image>();
  if (overlay) {
    // An overlay lies on top of the face it will fade over. It starts fully transparent and takes
    // no raycasts, so it neither hides that face nor swallows its taps.
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(false);
  }
  return image;
}

// The item widget: a card with its rewards and a claim button with the price or "Free".
GameObject* BuildItem(const SaleLook& look, GameObject* parent) {
  GameObject* root = W::Box(look.itemTemplate, parent, look.item);
  auto* item = root->AddComponent<SaleItemController>();
  item->Type = look.type;
  item->Background = Look("Background", root, look.item, {0, 0}, false);
  item->FadeBackground = Look("FadeBackground", root, look.item, {0, 0}, true);
  item->BackgroundSprites = kCardSprites;
  item->ButtonBackgroundSprites = kButtonSprites;

  // On a column card the button sits at the right, spanning x = 195 to 425 of a half width of 450.
  // On a row card it sits near the bottom, centred at y = -350 + 70 = -280.
  const Vector2 button = look.column ? Vector2{230, 120} : Vector2{145, 90};
  const Vector2 buttonAt = look.column ? Vector2{310, 0} : Vector2{0, -look.item.y / 2 + 70};
  GameObject* claim = W::Box("ClaimButton", root, button, buttonAt);
  engine::Ref<SaleItemController> self = item;
  engine::Button* press = W::Button("Button", claim, "", {0, 0}, button, engine::Color::White(), [self] {
    if (self) self->Claim();
  }, look.column ? kSize.labelFont : kSize.smallFont * 0.85f);
  claim->AddComponent<Clicking>()->Button = press;
  item->ButtonBackground = press->GetComponent<engine::Image>();
  // Added after the button's own label and therefore above it, which is why the label is moved to
  // the end of the siblings below.
  item->FadeButtonBackground = Look("Fade", press->gameObject(), button, {0, 0}, true);
  item->ButtonText = W::LabelOf(press->gameObject());
  item->ButtonText->transform().SetAsLastSibling();  // over the fading look
  item->ClaimButtonParent = claim;

  // Occupies the same centre as the claim button, so the two overlap if both are shown; this one
  // starts hidden.
  GameObject* check = W::Sprite("Checkmark", root, {110, 110}, buttonAt, "CheckCircle", kColour.play);
  W::Label("Mark", check, "\u2713", {0, 0}, {110, 110}, kSize.titleFont, kColour.text);
  check->SetActive(false);
  item->Checkmark = check;
  // Leaves 10 units above the button in both layouts: on a column card the lock starts at y = 70
  // over a button ending at 60, on a row card at -225 over one ending at -235.
  const Vector2 lockAt = look.column ? Vector2{310, 95} : Vector2{0, -look.item.y / 2 + 150};
  GameObject* lock = W::Panel("LockIcon", root, {140, 50}, kColour.bar, lockAt);
  W::Label("Label", lock, "Locked", {0, 0}, {140, 46}, kSize.smallFont * 0.75f, kColour.text);
  W::LetTouchesThrough(lock);
  lock->SetActive(false);
  item->LockIcon = lock;
  // Reaches 15 units past the card on each side. It comes after the claim button among the
  // siblings and covers it, so it must let touches through or the button could not be pressed
  // while the effect shows.
  GameObject* effect = W::Sprite("UnlockEffect", root, look.item + Vector2{30, 30}, {}, "UnlockRing", kColour.marker);
  W::LetTouchesThrough(effect);
  effect->SetActive(false);
  item->UnlockParticleEffect = effect;

  // One reward per cell: a row on a card of the column, a column on a card of the row.
  const float cell = look.rewardCell;
  GameObject* cells = W::Box("Rewards", root, look.item);
  item->VisualizersParent = cells;
  // The column's three cells are centred at x = -330, -165 and 0; the last ends at 75, clear of
  // the button's left edge at 195. The row's two cells are centred at y = 200 and 10.
  const int count = look.column ? 3 : 2;
  for (int k = 0; k < count; ++k) {
    const Vector2 at = look.column ? Vector2{-330 + 165.0f * k, 0} : Vector2{0, 200 - 190.0f * k};
    item->RewardVisualizers.push_back(RewardCell("Reward" + std::to_string(k), cells, at, cell, item));
  }
  // Market cards get a second set of cells over the same area, 140 * 0.85 = 119 in size and 145
  // apart, so just one of the two parents should be visible at a time. On a super sale card these
  // fields keep their defaults, and code using them has to allow for that.
  if (look.type == SaleItemType::MarketSale) {
    GameObject* grouped = W::Box("GroupedRewards", root, look.item);
    for (int k = 0; k < SaleItemController::MARKET_SALE_GROUPED_COUNT; ++k) {
      const Vector2 at{0, 230 - 145.0f * k};
      item->GroupedRewardVisualizers.push_back(RewardCell("Grouped" + std::to_string(k), grouped, at, cell * 0.85f, item));
    }
    grouped->SetActive(false);
    item->GroupedVisualizersParent = grouped;
  }
  return root;
}

template <class Manager>
std::function<void()> Toggler(Manager* manager, void (Manager::*toggle)(bool), bool on) {
  // The toggle comes in as a member pointer because the two managers name theirs differently. The
  // closure outlives this call, so it keeps the manager in a `Ref` and tests it on each tap.
  return [self = engine::Ref<Manager>(manager), toggle, on] {
    if (self) (self.Get()->*toggle)(on);
  };
}

// The HUD indicator; the manager moves it into the menu's right column. Returns its countdown.
template <class Manager>
engine::Text* BuildIndicator(Manager* manager, GameObject* holder, const SaleLook& look,
                             void (Manager::*toggle)(bool)) {
  GameObject* indicator = W::Box("Indicator", holder, {150, 190});
  W::Button("Face", indicator, "SALE", {0, 20}, {150, 150}, look.accent, Toggler(manager, toggle, true),
            kSize.smallFont);
  GameObject* frame = W::Panel("TimerFrame", indicator, {160, 48}, kColour.bar, {0, -75});
  W::LetTouchesThrough(frame);
  engine::Text* indicatorTimer = W::Label("Timer", frame, "", {0, 0}, {160, 46}, kSize.smallFont * 0.7f, kColour.text);
  W::LetTouchesThrough(indicatorTimer->gameObject());
  GameObject* dot = W::Sprite("NotificationBud", indicator, {44, 44}, {60, 80}, "BudCircle", kColour.red);
  // The dot covers the upper right corner of the face, so taking touches would stop that corner
  // from opening the panel.
  W::LetTouchesThrough(dot);
  indicator->SetActive(false);
  manager->Indicator = indicator;
  manager->IndicatorNotificationBud = dot;
  return indicatorTimer;
}

// The bubble of a gift's items; a tap anywhere closes it.
template <class Manager>
void BuildBubble(Manager* manager, GameObject* panel) {
  engine::Ref<Manager> self = manager;
  // Transparent but still a button: stretched over the panel, it catches the tap that closes the
  // bubble before it can reach a card or the close button beneath.
  engine::Button* bubbleParent = W::Button("RewardsBubble", panel, "", {0, 0}, {}, engine::Color::Clear(), [self] {
    if (self) self->HideBubbleParent();
  });
  W::Stretch(bubbleParent->gameObject());
  GameObject* bubble = W::Panel("Bubble", bubbleParent->gameObject(), {168, 168}, kColour.block);
  for (int tip = 0; tip < 2; ++tip) {
    GameObject* t = W::Sprite("Tip" + std::to_string(tip), bubble, {40, 40}, {}, "TipDiamond", kColour.block);
    const float edge = tip == 0 ? 1.0f : 0.0f;  // above the button: the bubble hangs below, tip on top
    W::Pin(t, {0.5f, edge}, {0, 0});
    manager->RewardsBubbleTips[static_cast<size_t>(tip)] = t;
  }
  // Two full rows are made up front and appended row by row, so a cell's index in
  // `ProgressRewardVisualizers` gives both its row and its column.
  constexpr int kBubbleCells = 2 * CollectionRewardVisualizer::BUBBLE_MAXIMUM_COLUMN_COUNT;
  constexpr float kCell = CollectionRewardVisualizer::BUBBLE_CELL_SIZE;
  constexpr float kMargin = CollectionRewardVisualizer::BUBBLE_MARGIN / 2.0f;
  for (int i = 0; i < kBubbleCells; ++i) {
    const int column = i % CollectionRewardVisualizer::BUBBLE_MAXIMUM_COLUMN_COUNT;
    const int row = i / CollectionRewardVisualizer::BUBBLE_MAXIMUM_COLUMN_COUNT;
    CollectionRewardVisualizer* cell = RewardCell("Cell" + std::to_string(i), bubble, {}, kCell, nullptr);
    // Measured from the bubble's top left corner, so cells keep their place there if the bubble is
    // resized. The first one is centred half a margin plus half a cell in from both edges.
    W::Pin(cell->gameObject(), {0, 1}, {kMargin + kCell * (column + 0.5f), -kMargin - kCell * (row + 0.5f)});
    cell->RewardText->SetColor(kColour.text);
    manager->ProgressRewardVisualizers.push_back(cell);
  }
  bubbleParent->gameObject()->SetActive(false);
  manager->RewardsBubbleParent = bubbleParent->gameObject();
  manager->RewardsBubble = RectTransform::Of(bubble);
}

template <class Manager>
Manager* BuildSale(const SaleLook& look, GameObject* canvas, void (Manager::*toggle)(bool)) {
  // Over the whole canvas so that the panel's backdrop covers the screen; it takes no clicks.
  GameObject* holder = W::Fill(look.root, canvas, engine::Color::Clear());
  W::LetTouchesThrough(holder);
  holder->SetActive(false);  // wired before it starts
  auto* manager = holder->AddComponent<Manager>();
  engine::Text* indicatorTimer = BuildIndicator(manager, holder, look, toggle);

  // The panel: title, countdown, the window of items and the close button.
  GameObject* panel = W::Fill("Panel", holder, kColour.blocker);
  GameObject* body = W::Panel("Body", panel, look.body, kColour.popup);
  // Positions count from the body's centre. For the super sale this is 750, which puts the
  // countdown's lower edge at 545 and the upper edge of the claim-previous label at -525; the
  // three cards, reaching from 520 to -520, just fit between them.
  const float top = look.body.y / 2;
  W::Label("Title", body, look.title, {0, top - 80}, {look.body.x - 60, 100}, kSize.titleFont, look.accent);
  engine::Text* panelTimer =
      W::Label("Timer", body, "", {0, top - 170}, {look.body.x - 60, 70}, kSize.smallFont, kColour.darkText);
  manager->TimerTexts = {indicatorTimer, panelTimer};
  GameObject* items = W::Box("Items", body, look.body);
  manager->ItemsParent = items;
  manager->ItemsPositions = SlotPositions(look);
  manager->SaleItem = look.itemTemplate;
  engine::Button* exit = W::Button("CloseButton", body, "Close", {0, -top + 90}, {320, 110}, kColour.red,
                                   Toggler(manager, toggle, false));
  manager->ExitButton = exit;
  manager->ExitButtonClicking = exit->gameObject()->AddComponent<Clicking>();
  engine::Text* previous = W::Label("ClaimPreviousLabel", body, "Claim the offers before this one first",
                                    {0, -top + 190}, {look.body.x - 60, 70}, kSize.smallFont, kColour.red);
  W::LetTouchesThrough(previous->gameObject());
  previous->gameObject()->SetActive(false);
  manager->ClaimPreviousLabel = previous->gameObject();

  // Built after the body so that it becomes a later sibling and lies over the cards and the close
  // button; built earlier, it would be covered by them.
  BuildBubble(manager, panel);
  panel->SetActive(false);
  manager->Panel = panel;

  // `look` is captured by value because the factory runs after this function has returned,
  // whenever a card is requested.
  engine::Objects::RegisterTemplate(look.itemTemplate, [look](GameObject* parent) { return BuildItem(look, parent); });
  // Has to stay the last step: activation lets the manager start, so its fields and the card
  // template must be in place by now.
  holder->SetActive(true);
  return manager;
}

}  // namespace

// Call it once per canvas: a second call would add another pair of managers and register both
// templates again. The returned pointers refer to components on the holders, which the caller does
// not own.
SaleChainPanel::Built SaleChainPanel::Build(GameObject* canvas) {
  Built built;
  built.super = BuildSale<SuperSaleManager>(kSuper, canvas, &SuperSaleManager::ToggleSuperSalePanel);
  built.market = BuildSale<MarketSaleManager>(kMarket, canvas, &MarketSaleManager::ToggleMarketSalePanel);
  return built;
}
