/*
 * Builds the event's menu widgets in code and hands them to VuzaZidManager, which holds the logic.
 * Build creates the manager on an inactive holder, lets one helper per panel fill its references,
 * sprite lists and factories, and activates the holder last. Widget presses go back to the manager
 * or to a tier's own controller. Ladder pieces and the finished panel are passed as factories, so
 * they are made later, on demand. Dismiss is the way back: it closes what the event has open, one
 * thing per call.
 */
#include "events/panels/collection/VuzaZidPanels.h"

#include <string>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/collection/VuzaZidFinishedPanelController.h"
#include "events/panels/collection/VuzaZidManager.h"
#include "events/panels/collection/VuzaZidPolaroidController.h"
#include "events/panels/collection/VuzaZidTierController.h"
#include "events/panels/pass/EventRewardCell.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Vector2;
using W = MenuWidgets;

namespace {

// References, not copies: the style values are read when a widget is built.
const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
// The farm's own looks: a meadow behind a wooden ladder.
constexpr engine::Color kMeadow{0.36f, 0.62f, 0.32f, 1};
constexpr engine::Color kBand{0.28f, 0.50f, 0.25f, 1};
constexpr engine::Color kCard{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kBubble{1.0f, 0.97f, 0.86f, 1};
constexpr engine::Color kReachedText{0.08f, 0.11f, 0.19f, 1};
constexpr engine::Color kAheadText{0.35f, 0.35f, 0.35f, 1};
constexpr Vector2 kPanelSize{1000, 1640};
// The view is 1080 high and centred at kViewY, so inside the 1640-high panel it spans 480 down to
// -600. That leaves the space above for title, timer and description, and the space below for the
// close button.
constexpr Vector2 kViewSize{940, 1080};
constexpr float kViewY = -60;
constexpr float kLadderBottom = 120;  // the ladder's foot above the view's bottom
constexpr float kSegmentWidth = 56;
constexpr float kBarWidth = 30;
constexpr Vector2 kTickSize{90, 6};
constexpr Vector2 kPolaroidSize{230, 250};
// Polaroid and gift stand on either side of the ladder. The card's inner edge is at -250 + 115 =
// -135 and the gift's at 250 - 75 = 175, while a tick reaches only 45 from the middle. Wider cards
// or ticks need these offsets checked again.
constexpr float kPolaroidX = -250;
constexpr Vector2 kGiftSize{150, 150};
constexpr float kGiftX = 250;
constexpr Vector2 kCoffeeSize{44, 44};
// Distance between icon centres, so icons 44 wide stand 6 apart.
constexpr float kCoffeeGap = 50;
constexpr Vector2 kPanelCoffeeSize{70, 70};

// The lookup runs when a widget is built, so a label made in Build keeps the text of that moment,
// while the finished panel's texts are looked up each time that panel is made.
std::string T(const char* key) { return Localization::GetTranslation(key); }

// Ten pictures, as many as the ladder has tiers. The caption colours below follow the same order,
// so an entry added, removed or moved here needs the same change there.
const std::vector<std::string> kPolaroids = {"PolaroidOrangeBox", "PolaroidYellowBox", "PolaroidGreenBox",
                                             "PolaroidBrownBox",  "PolaroidRedBox",    "PolaroidBlueBox",
                                             "PolaroidLimeBox",   "PolaroidGoldBox",   "PolaroidPurpleBox",
                                             "PolaroidPinkBox"};
const std::vector<engine::Color> kPolaroidTextColours = {
    {0.80f, 0.40f, 0.10f, 1}, {0.70f, 0.55f, 0.05f, 1}, {0.20f, 0.55f, 0.20f, 1}, {0.50f, 0.30f, 0.15f, 1},
    {0.80f, 0.20f, 0.20f, 1}, {0.15f, 0.40f, 0.75f, 1}, {0.40f, 0.60f, 0.10f, 1}, {0.75f, 0.60f, 0.10f, 1},
    {0.50f, 0.25f, 0.65f, 1}, {0.80f, 0.30f, 0.55f, 1}};

// A box pinned to the bottom-centre of its parent, growing upwards from its place.
GameObject* FromBottom(GameObject* go, float x, float y) {
  // With anchor and pivot both at the foot, y is the box's lower edge and a new height moves only
  // the top: a box at y 960 with height 480 covers 960 to 1440.
  engine::RectTransform* rect = W::Pin(go, {0.5f, 0}, {x, y});
  rect->SetPivot({0.5f, 0});
  return go;
}

// Makes one complete tier widget, for the starting bud and for the tiers the manager asks for
// later. Its place is left at the parent's foot and its texts empty, so the caller has to position
// and fill it.
VuzaZidTierController* MakeTier(GameObject* parent, GameObject* giftLayer) {
  GameObject* root = W::Box("Tier", parent, {900, 120});
  W::Pin(root, {0.5f, 0}, {0, 0});
  auto* tier = root->AddComponent<VuzaZidTierController>();
  tier->Rect = engine::RectTransform::Of(root);
  tier->TierBud = W::Picture("Bud", root, {VuzaZidTierController::BUD_SIZE, VuzaZidTierController::BUD_SIZE}, {},
                             "BudGreyCircle");
  // Entry 0 is the look of a threshold still ahead and entry 1 that of a reached one. The text
  // colours two lines down use the same order.
  tier->TierBudSprites = {"BudGreyCircle", "BudGreenCircle"};
  tier->TierText = W::Label("Threshold", tier->TierBud->gameObject(), "", {}, {100, 60}, kSize.smallFont, kAheadText);
  tier->TierTextMaterials = {kAheadText, kReachedText};
  GameObject* polaroid = W::Panel("Polaroid", root, kPolaroidSize, kCard, {kPolaroidX, 40});
  tier->Polaroid = polaroid;
  tier->PolaroidImage = W::Picture("Picture", polaroid, {200, 170}, {0, 25}, kPolaroids[0]);
  tier->PolaroidSprites = kPolaroids;
  tier->PolaroidText = W::Label("Caption", polaroid, "", {0, -95}, {220, 50}, kSize.smallFont * 0.8f, kAheadText);
  tier->PolaroidTextColors = kPolaroidTextColours;
  tier->PolaroidTextUnclaimedColor = kAheadText;
  // The mark hangs over the card's top right corner: its centre at 90, 100 plus half its 70
  // reaches 125, 135, against the card's half size of 115, 125.
  tier->Checkmark = W::Picture("Check", polaroid, {70, 70}, {90, 100}, "CheckGreenCircle")->gameObject();
  GameObject* gift = W::Box("Gift", root, kGiftSize, {kGiftX, 30});
  tier->Gift = gift;
  tier->GiftGlow = W::Picture("Glow", gift, {200, 200}, {}, "GlowYellowCircle")->gameObject();
  // The gift is the reward cell's bundle picture, in the skin's colour, with its lid above.
  CollectionRewardVisualizer* content = EventRewardCell::Build(gift, "Content", {0, -10}, 130);
  // Four skins, in the same order as the lid sprites below, so that one skin index gives a box and
  // a lid of the same colour.
  content->GiftSprites = {"GiftGreenBox", "GiftBlueBox", "GiftPurpleBox", "GiftGoldBox"};
  // A press on the bundle picture is meant for the button on the whole gift, which opens the
  // reward bubble.
  content->RewardBundleClickable = false;
  tier->GiftParent = content;
  tier->GiftBottom = content->RewardBundle;
  // Taken from the cell, so it must come after the cell's own list has been set above.
  tier->GiftBottomSprites = content->GiftSprites;
  tier->GiftTop = W::Picture("Top", gift, {150, 45}, {0, 50}, "GiftLidGreenBox");
  tier->GiftTopSprites = {"GiftLidGreenBox", "GiftLidBlueBox", "GiftLidPurpleBox", "GiftLidGoldBox"};
  gift->AddComponent<engine::Button>()->onClick.AddListener(W::Calls(tier, &VuzaZidTierController::ShowBubbleParent));
  engine::Button* claim = W::Button("ClaimBubble", gift, T("Farm_Day_Claim"), {0, -110}, {180, 70}, kColour.play,
                                    W::Calls(tier, &VuzaZidTierController::ClaimReward), kSize.smallFont);
  tier->ClaimBubble = claim->gameObject();
  tier->GiftParentsLayer = giftLayer;
  return tier;
}

void BuildIndicator(VuzaZidManager* m, GameObject* hud) {
  // The kit makes the common indicator, and the callback adds what belongs to this event: the barn
  // and the coffee icons. The icon references are therefore filled from within the callback, the
  // others from the returned parts.
  const CollectionEventKit::IndicatorParts parts = CollectionEventKit::Indicator(
      hud, "VuzaZidIndicator", kMeadow, "RibbonBrownBox", T("Farm_Day_Claim"),
      W::Calls(m, &VuzaZidManager::OnIndicatorPressed), [m](GameObject* root) {
        W::Picture("Barn", root, {100, 100}, {0, 20}, "BarnRedBox");
        GameObject* coffees = W::Box("Coffees", root, {3 * kCoffeeGap, kCoffeeSize.y}, {0, 90});
        m->IndicatorPlaroidIconsParent = engine::RectTransform::Of(coffees);
        // The icons stand at -50, 0 and 50 in their row. The row offsets set further down centre
        // what is left when icons are hidden from the left: with one coffee the icon at 50 moves
        // by -50 to 0, with two the icons at 0 and 50 move by -25 to -25 and 25.
        for (int k = 0; k < VuzaZidUtils::MAXIMUM_COFFEES_COUNT; ++k) {
          m->IndicatorPlaroidIcons.push_back(
              W::Picture("Coffee" + std::to_string(k), coffees, kCoffeeSize,
                         {(static_cast<float>(k) - 1) * kCoffeeGap, 0}, "CoffeeBrownCircle")
                  ->gameObject());
        }
      });
  m->VuzaZidIndicator = parts.root;
  m->IndicatorFill = parts.fill;
  // With fewer coffees the icons left stay centred over the barn.
  m->IndicatorPlaroidIconsPositions = {{-kCoffeeGap, 90}, {-kCoffeeGap / 2, 90}, {0, 90}};
  m->IndicatorRibbon = parts.ribbon;
  m->IndicatorRibbonSprites = {"RibbonBrownBox", "RibbonGreenBox"};
  // The progress panel adds a second label to this list, so both countdowns can be written in one
  // pass.
  m->TimerTexts.push_back(parts.timer);
  // The manager's list is ordered timer, claim, finished, so the order of the kit's texts has to
  // be kept.
  for (GameObject* text : parts.ribbonTexts) m->IndicatorRibbonTexts.push_back(text);
  m->IndicatorNotificationBud = parts.notificationBud;
  m->IndicatorRewardsBud = parts.rewardsBud;
  m->IndicatorRewardsBudText = parts.rewardsBudText;
}

void BuildStartPanel(VuzaZidManager* m, GameObject* canvas) {
  GameObject* box = nullptr;
  const Vector2 size = kSize.popup + Vector2{0, 400};
  // Sheet returns the root, which the manager keeps for showing and hiding, and sets box to the
  // inner panel that takes the content.
  m->StartPanel = CollectionEventKit::Sheet("VuzaZidStartPanel", canvas, size, kMeadow, &box);
  // Positions count from the box's centre, so top is its upper edge and -top its lower one: -top +
  // 100 lies 100 above the bottom.
  const float top = size.y / 2;
  W::Label("Title", box, T("Farm_Day_Title"), {0, top - 80}, {780, 90}, kSize.titleFont, kColour.text);
  GameObject* strip = W::Box("Polaroids", box, {size.x, 260}, {0, top - 300});
  // Clips the cards to the strip. Upright cards, 200 high and shifted by 20, reach 120 from the
  // middle and so fit into its half height of 130.
  strip->AddComponent<engine::RectMask2D>();
  for (int k = 0; k < 4; ++k) {
    // Four cards 276 apart, at -414, -138, 138 and 414, set alternately 20 low and 20 high.
    GameObject* p = W::Panel("Polaroid" + std::to_string(k), strip, {180, 200}, kCard,
                             {-414 + 276 * static_cast<float>(k), k % 2 ? 20.f : -20.f});
    // Every third picture: 0, 3, 6 and 9. Nine is the last valid index, so a fifth card would need
    // another step.
    W::Picture("Picture", p, {150, 130}, {0, 18}, kPolaroids[static_cast<size_t>(k * 3)]);
    p->AddComponent<VuzaZidPolaroidController>()->LeftToRight = k % 2 == 0;
  }
  W::Label("Description", box, T("Farm_Day_Start_Description"), {0, -60}, {780, 300}, kSize.labelFont * 0.8f,
           kColour.text);
  W::Button("StartButton", box, T("Farm_Day_Start"), {0, -top + 260}, kSize.button, kColour.play,
            W::Calls(m, &VuzaZidManager::StartEvent));
  // A lambda, because the toggle takes an argument; the start button's method takes none and goes
  // through W::Calls.
  W::Button("CloseButton", box, T("Farm_Day_Close"), {0, -top + 100}, kSize.button, kColour.button,
            [m] { m->ToggleStartPanel(false); });
}

void BuildInfoPanel(VuzaZidManager* m, GameObject* canvas) {
  GameObject* box = nullptr;
  m->InfoPanel = CollectionEventKit::Sheet("VuzaZidInfoPanel", canvas, kSize.popup, kColour.popup, &box);
  const float top = kSize.popup.y / 2;
  W::Label("Title", box, T("Farm_Day_Title"), {0, top - 80}, {760, 90}, kSize.titleFont, kColour.darkText);
  W::Label("Text", box, T("Farm_Day_Info"), {0, 20}, {760, 300}, kSize.labelFont, kColour.darkText);
  W::Button("CloseButton", box, T("Farm_Day_Close"), {0, -top + 110}, kSize.button, kColour.button,
            [m] { m->ToggleInfoPanel(false); });
}

void BuildBubble(VuzaZidManager* m, GameObject* box) {
  GameObject* parent = W::Group("RewardsBubbleParent", box);
  // The button sits on the group around the bubble, so a press there closes it. Only the group is
  // switched off, and the bubble goes with it.
  parent->AddComponent<engine::Button>()->onClick.AddListener([parent] { parent->SetActive(false); });
  GameObject* bubble = W::Panel("RewardsBubble", parent, VuzaZidManager::BubbleSize(4), kBubble);
  m->RewardsBubbleParent = parent;
  m->RewardsBubble = engine::RectTransform::Of(bubble);
  // Tip 0 is pinned to the bubble's top edge and tip 1 to its bottom edge, each 15 outside. Being
  // anchored to the edges, they stay there when the bubble changes size.
  m->RewardsBubbleTips.push_back(W::Picture("TipUp", bubble, {40, 30}, {0, 0}, "TipWhiteBox")->gameObject());
  W::Pin(m->RewardsBubbleTips.back().Get(), {0.5f, 1}, {0, 15});
  m->RewardsBubbleTips.push_back(W::Picture("TipDown", bubble, {40, 30}, {0, 0}, "TipWhiteBox")->gameObject());
  W::Pin(m->RewardsBubbleTips.back().Get(), {0.5f, 0}, {0, -15});
  const float cell = VuzaZidManager::BUBBLE_CELL_SIZE;
  // Eight cells in two rows of four, at x -156, -52, 52 and 156. Measured from the bubble's top
  // edge, the rows lie at -32 - 52 = -84 and at -188. The 4 and the 1.5 in the loop are written
  // for four columns and must change together with BUBBLE_MAXIMUM_COLUMN_COUNT.
  for (int k = 0; k < 2 * VuzaZidManager::BUBBLE_MAXIMUM_COLUMN_COUNT; ++k) {
    const float x = (static_cast<float>(k % 4) - 1.5f) * cell;
    CollectionRewardVisualizer* c = EventRewardCell::Build(bubble, "Reward" + std::to_string(k), {}, cell - 8);
    W::Pin(c->gameObject(), {0.5f, 1}, {x, -VuzaZidManager::BUBBLE_VERTICAL_MARGIN / 2 - cell / 2 -
                                               (k < 4 ? 0 : cell)});
    // Cells start hidden, so a gift with fewer than eight items need not show empty ones.
    c->gameObject()->SetActive(false);
    m->ProgressRewardVisualizers.push_back(c);
  }
  parent->SetActive(false);
}

void BuildProgressPanel(VuzaZidManager* m, GameObject* canvas) {
  GameObject* box = nullptr;
  m->ProgressPanel = CollectionEventKit::Sheet("VuzaZidProgressPanel", canvas, kPanelSize, kMeadow, &box);
  const float top = kPanelSize.y / 2;
  W::Label("Title", box, T("Farm_Day_Title"), {0, top - 70}, {700, 90}, kSize.titleFont, kColour.text);
  m->TimerTexts.push_back(W::Label("Timer", box, "", {0, top - 140}, {500, 50}, kSize.smallFont, kColour.coin));
  m->DescriptionText = W::Label("Description", box, "", {0, top - 205}, {900, 70}, kSize.labelFont, kColour.text);
  W::Button("InfoButton", box, "?", {kPanelSize.x / 2 - 80, top - 80}, {100, 100}, kColour.button,
            [m] { m->ToggleInfoPanel(true); });
  // The ladder in a scroll view; the content moves down as the bar rises.
  GameObject* view = W::Panel("View", box, kViewSize, kBand, {0, kViewY});
  view->AddComponent<engine::RectMask2D>();
  // Ten tiers of TIER_HEIGHT 480 take 4800, so a height of 5200 leaves 400 above them for what
  // stands over the bar's top.
  GameObject* content = FromBottom(W::Box("Content", view, {kViewSize.x, 5200}), 0, kLadderBottom);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetViewport(engine::RectTransform::Of(view));
  scroll->SetHorizontal(false);
  m->ScrollView = scroll;
  m->Content = engine::RectTransform::Of(content);
  GameObject* container = FromBottom(W::Box("Container", content, {kViewSize.x, 0}), 0, 0);
  m->Container = engine::RectTransform::Of(container);
  GameObject* segments = FromBottom(W::Box("Segments", container, {kSegmentWidth, 0}), 0, 0);
  W::Stretch(segments);
  // The parent passed in is ignored: segments go into the captured box, as do the ticks below. A
  // new piece lies at the ladder's foot with a nominal height, and its caller has to size and
  // place it.
  m->Segment = [segments](GameObject*) {
    engine::Image* s = W::Picture("Segment", segments, {kSegmentWidth, 10}, {}, "SegmentGreyBox");
    FromBottom(s->gameObject(), 0, 0);
    return s;
  };
  m->SegmentSprites = {"SegmentGreenBox", "SegmentGreyBox"};
  m->Tick = [segments](GameObject*) {
    return FromBottom(W::Picture("Tick", segments, kTickSize, {}, "TickBrownBox")->gameObject(), 0, 0);
  };
  // Starts with no height and has its pivot at the foot, so setting the height alone makes it
  // rise.
  GameObject* bar = FromBottom(W::Picture("Bar", container, {kBarWidth, 0}, {}, "BarYellowBox")->gameObject(), 0, 0);
  m->BarParent = engine::RectTransform::Of(bar);
  GameObject* coffees = W::Box("Coffees", bar, {3 * 80, 80});
  // Anchored to the bar's top edge, so the coffees and the progress number inside them ride up
  // with the bar without being moved themselves.
  W::Pin(coffees, {0.5f, 1}, {0, VuzaZidManager::COFFEE_ICONS_PARENT_PADDING});
  m->CoffeeIconsParent = engine::RectTransform::Of(coffees);
  for (int k = 0; k < 3; ++k) {
    m->CoffeeIcons.push_back(W::Picture("Coffee" + std::to_string(k), coffees, kPanelCoffeeSize,
                                        {(static_cast<float>(k) - 1) * 80, 0}, "CoffeeBrownCircle")
                                 ->gameObject());
  }
  m->IndicatorText = W::Label("Progress", coffees, "0", {0, -70}, {200, 60}, kSize.labelFont, kColour.text);
  GameObject* tiers = W::Stretch(W::Box("Tiers", container, {}))->gameObject();
  // Gifts get a layer of their own beside the tiers. Each tier receives it as GiftParentsLayer,
  // and the manager keeps the same box.
  GameObject* gifts = W::Stretch(W::Box("Gifts", container, {}))->gameObject();
  m->GiftParentsLayer = gifts;
  m->VuzaZidTier = MakeTier(tiers, gifts);
  // Uses the same two layers as the starting bud and, like the segment factory, ignores its
  // argument.
  m->MakeTier = [tiers, gifts](GameObject*) { return MakeTier(tiers, gifts); };
  // Centred at -590 and 140 high, the footer spans -660 to -520 and covers the lowest 80 of the
  // view. The unscrolled ladder's foot is at -600 + 120 = -480, still 40 above it, so raising the
  // footer or lowering kLadderBottom can hide the first pieces.
  GameObject* footer = W::Box("Footer", box, {kPanelSize.x, 140}, {0, -top + 230});
  W::Button("ClaimAllButton", footer, T("Farm_Day_Claim_All"), {}, kSize.button, kColour.play,
            W::Calls(m, &VuzaZidManager::ClaimAllRewards));
  footer->SetActive(false);
  m->PanelFooter = footer;
  W::Button("CloseButton", box, T("Farm_Day_Close"), {0, -top + 90}, kSize.button, kColour.button,
            [m] { m->ToggleProgressPanel(false); });
  BuildBubble(m, box);
}

}  // namespace

VuzaZidManager* VuzaZidPanels::Build(const MenuEvents::Places& places) {
  GameObject* holder = GameObject::Create(kName, places.canvas);
  // The manager reads its stored state when enabled. Keeping the holder inactive until the end
  // delays that until every reference below is set; activating it earlier would let the manager
  // run with empty ones.
  holder->SetActive(false);
  auto* m = holder->AddComponent<VuzaZidManager>();
  // Without a menu or a left column the indicator goes straight onto the canvas.
  GameObject* hud = places.menu && places.menu->LeftHud ? places.menu->LeftHud->gameObject() : places.canvas;
  BuildIndicator(m, hud);
  BuildStartPanel(m, places.canvas);
  BuildInfoPanel(m, places.canvas);
  BuildProgressPanel(m, places.canvas);
  GameObject* canvas = places.canvas;
  // Captures the canvas pointer by value, because this runs long after Build has returned and the
  // places reference may no longer be valid. Each call makes a new sheet.
  m->FinishedPanel = [canvas] {
    GameObject* box = nullptr;
    GameObject* sheet = CollectionEventKit::Sheet("VuzaZidFinishedPanel", canvas, kSize.popup, kMeadow, &box);
    W::Label("Title", box, T("Finished_Label"), {0, 200}, {760, 100}, kSize.titleFont, kColour.text);
    W::Label("Text", box, T("Farm_Day_Finished_Text"), {0, 0}, {760, 200}, kSize.labelFont, kColour.text);
    auto* panel = sheet->AddComponent<VuzaZidFinishedPanelController>();
    // The button is on the sheet itself, so no separate close button is needed. Closing goes
    // through the controller's Destroy.
    sheet->AddComponent<engine::Button>()->onClick.AddListener(
        W::Calls(panel, &VuzaZidFinishedPanelController::Destroy));
    sheet->SetActive(true);
    return sheet;
  };
  GameObject* floating =
      W::Picture("VuzaZidFloatingIcon", places.canvas, {90, 90}, {0, 0}, "CoffeeBrownCircle")->gameObject();
  floating->SetActive(false);
  m->FloatingIcon = floating;
  holder->SetActive(true);
  return m;
}

// Returns true when the request was used up here, and false when the event has nothing to close,
// including when there is no manager or the feature is not active.
bool VuzaZidPanels::Dismiss() {
  VuzaZidManager* m = VuzaZidManager::Instance();
  if (!m || !m->IsFeatureActive) return false;
  // The finished panel comes before the other panels. Both paths in the loop return, so only the
  // first one found is handled. While it cannot be closed yet the answer is still true, which
  // keeps the same request from closing something else.
  for (VuzaZidFinishedPanelController* finished :
       engine::Objects::FindObjectsOfType<VuzaZidFinishedPanelController>()) {
    if (!finished->CanBeDestroyed) return true;  // waits its 2 s
    finished->Destroy();
    return true;
  }
  return CollectionEventKit::CloseFirstOpenPanel(*m);
}
