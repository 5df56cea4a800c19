/*
 * Builds the menu objects of the collectors pass in code and hands references to them to one
 * CollectorsPassManager. Build runs once through the indicator, the small panels and the progress
 * panel while the manager's object is inactive, then switches it on. Tier rows are not made there:
 * the manager receives MakeRow as its row factory. Presses go back to the manager or to the row's
 * controller, so the code here holds layout and wiring but no pass state. Dismiss is the way back
 * in from outside, closing one open panel per call.
 */
#include "events/panels/pass/CollectorsPassPanels.h"

#include <string>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/LayoutGroup.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/VerticalLayoutGroup.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/pass/CollectorsPassManager.h"
#include "events/panels/pass/CollectorsPassRowController.h"
#include "events/panels/pass/EventRewardCell.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Vector2;
using W = MenuWidgets;
using M = CollectorsPassManager;

namespace {

// The palette and spacing are bound by reference, so the builders read the shared menu style as it
// stands when they run.
const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
// The pass's own looks: a night-blue vault with gold for what is reached.
constexpr engine::Color kVault{0.12f, 0.14f, 0.30f, 1};
constexpr engine::Color kList{0.09f, 0.10f, 0.22f, 1};
constexpr engine::Color kFreeCard{0.20f, 0.26f, 0.46f, 1};
constexpr engine::Color kPremiumCard{0.40f, 0.22f, 0.46f, 1};
constexpr engine::Color kTrackReached{0.95f, 0.74f, 0.18f, 1};
constexpr engine::Color kTrackAhead{0.30f, 0.32f, 0.45f, 1};
constexpr engine::Color kTrackFill{1.0f, 0.86f, 0.30f, 1};
constexpr engine::Color kBankTrack{0.78f, 0.80f, 0.88f, 1};  // light, so the dark count reads on both parts
constexpr engine::Color kBubble{1.0f, 0.97f, 0.86f, 1};
constexpr engine::Color kReachedText{0.08f, 0.11f, 0.19f, 1};
constexpr engine::Color kNextText{1, 1, 1, 1};
constexpr engine::Color kLaterText{0.75f, 0.77f, 0.85f, 1};
constexpr Vector2 kPanelSize{1000, 1760};
// The height comes from the manager's half height, 2 * 536 = 1072, so the visible window stays the
// one its scroll constants are written for. Change the constant there, not the size here.
constexpr Vector2 kViewSize{960, 2 * M::SCROLLVIEW_HALF_HEIGHT};
constexpr float kViewTop = 340;  // below the panel's top
constexpr float kRowWidth = 960;
constexpr float kTrackWidth = 36;
constexpr float kMedallion = 96;
constexpr Vector2 kCardSize{300, 210};
// A card 300 wide centred 270 from the middle covers 120 to 420. That clears the medallion, which
// reaches 48, and stays inside the row's half width of 480.
constexpr float kCardX = 270;
constexpr float kRewardCell = 120;
constexpr Vector2 kClaimSize{220, 64};
constexpr Vector2 kHeaderSlider{620, 56};
constexpr Vector2 kChestRowSize{kRowWidth, 420};
constexpr Vector2 kTierBubbleSize{420, 150};

// Texts are looked up while the objects are built, and the labels receive the finished string
// rather than the key.
std::string T(const char* key) { return Localization::GetTranslation(key); }

// Lets a press go through a decorative image to whatever lies behind it. An object without an
// Image is left as it is.
void TakesNoPresses(GameObject* go) {
  if (auto* image = go->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
}

// Turns an existing track into a display-only bar. The direction decides which end the fill grows
// from: the header and bank bars fill from the left, the row tracks from the top.
engine::Slider* Slider(GameObject* track, Vector2 size, engine::Color fillColour, engine::Slider::Direction direction) {
  GameObject* fill = W::Panel("Fill", track, size, fillColour);
  engine::RectTransform* rect = engine::RectTransform::Of(fill);
  // The panel helper needs a size, but the slider places the fill by its anchors. Size delta and
  // offset are therefore zeroed next; a leftover size would be added to the anchored area and the
  // fill would stick out of its track.
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  TakesNoPresses(fill);
  auto* slider = track->AddComponent<engine::Slider>();
  slider->SetFillRect(rect);
  slider->SetDirection(direction);
  // The player must not be able to drag progress; the value is set from code only.
  slider->SetInteractable(false);
  return slider;
}

// One track's side of a row: the card, the reward, its claim button and checkmark.
struct Side {
  // These are plain pointers that carry the parts back to MakeRow, which stores them in the row's
  // fields.
  CollectionRewardVisualizer* reward;
  GameObject* claim;
  GameObject* check;
  // This button sits on the card object itself, so its gameObject() is also the way to reach the
  // card.
  engine::Button* press;
};
// Builds the free card left of the track or the premium card right of it. The two sides differ in
// place, colour, claim method and how a press is answered, all chosen by the one flag.
Side MakeSide(CollectorsPassRowController* row, GameObject* parent, bool premium) {
  const float x = premium ? kCardX : -kCardX;
  GameObject* card = W::Panel(premium ? "PremiumCard" : "FreemiumCard", parent, kCardSize,
                              premium ? kPremiumCard : kFreeCard);
  W::Pin(card, {0.5f, 1}, {x, 0});  // level with the row's medallion
  auto* press = card->AddComponent<engine::Button>();
  // The press handler holds a Ref and tests it, so a press does nothing once the row is gone.
  engine::Ref<CollectorsPassRowController> self = row;
  CollectionRewardVisualizer* reward = EventRewardCell::Build(card, "Reward", {0, 24}, kRewardCell);
  // The bundle's own press handling is turned off, because the card's button below answers for
  // single rewards and bundles alike.
  reward->RewardBundleClickable = false;
  // A single reward answers with its prompt, a bundle with the list of what it holds.
  press->onClick.AddListener([self, premium] {
    if (!self) return;
    // The reward is read at press time, since the row has none yet while its card is being built.
    // With no reward set, the press falls through to the prompt bubble.
    const auto& shown = premium ? self->PremiumCollectionReward : self->FreemiumCollectionReward;
    // Row 0's premium gift is the exception: even when it is a bundle it answers with the prompt,
    // not with the list of contents.
    if (shown && shown->IsBundle() && !(premium && self->RowIndex == 0)) {
      self->ShowBubbleParent(premium);
    } else {
      self->ShowTierBubble(premium);
    }
  });
  // The button's centre is at -210 / 2 + 40 = -65, so its 64 units of height cover -97 to -33,
  // just inside the card's lower edge at -105.
  engine::Button* claim = W::Button("ClaimButton", card, T("CP_Claim"), {0, -kCardSize.y / 2 + 40}, kClaimSize,
                                    kColour.play,
                                    premium ? W::Calls(row, &CollectorsPassRowController::ClaimPremiumReward)
                                            : W::Calls(row, &CollectorsPassRowController::ClaimFreemiumReward),
                                    kSize.smallFont);
  GameObject* check = W::Picture("Checkmark", card, {64, 64}, {kCardSize.x / 2 - 40, kCardSize.y / 2 - 40},
                                 "CheckGreenCircle")
                          ->gameObject();
  // The claim button and the checkmark are both handed over without being hidden; which one shows
  // is left to the row's controller.
  return {reward, claim->gameObject(), check, press};
}

GameObject* Banner(GameObject* parent, const std::string& text, Vector2 at) {
  return W::Label("Heading", parent, text, at, {360, 60}, kSize.smallFont, kColour.text)->gameObject();
}

// The shared kit builds the indicator; the pass adds its key picture through the callback and then
// copies the parts it needs into the manager.
void BuildIndicator(M* m, GameObject* hud) {
  const CollectionEventKit::IndicatorParts parts =
      CollectionEventKit::Indicator(hud, "CollectorsPassIndicator", kVault, "RibbonBlueBox", T("CP_Claim"),
                                    W::Calls(m, &M::OnIndicatorPressed), [](GameObject* root) {
                                      W::Picture("Key", root, {90, 90}, {0, 20}, "KeyGoldDiamond");
                                    });
  m->CollectorsPassIndicator = parts.root;
  m->IndicatorFill = parts.fill;
  m->IndicatorRibbon = parts.ribbon;
  // The order is the meaning: index 0 is the plain ribbon, index 1 the one for rewards waiting or
  // a finished pass.
  m->IndicatorRibbonSprites = {"RibbonBlueBox", "RibbonGreenBox"};
  // The first of two entries; BuildProgressPanel appends its own timer label, so both clocks can
  // be driven from the one list.
  m->TimerTexts.push_back(parts.timer);
  for (GameObject* text : parts.ribbonTexts) m->IndicatorRibbonTexts.push_back(text);
  m->IndicatorNotificationBud = parts.notificationBud;
  m->IndicatorRewardsBud = parts.rewardsBud;
  m->IndicatorRewardsBudText = parts.rewardsBudText;
}

// Makes the start, info and end sheets, which differ in colours, texts and the call their close
// button makes.
void BuildSmallPanels(M* m, GameObject* canvas) {
  // Each Sheet call points this at the new sheet's inner box, so a sheet's labels and buttons must
  // be added before the next call moves it on.
  GameObject* box = nullptr;
  const float top = kSize.popup.y / 2;
  m->StartPanel = CollectionEventKit::Sheet("CollectorsPassStartPanel", canvas, kSize.popup, kVault, &box);
  W::Label("Title", box, T("CP_Title"), {0, top - 80}, {760, 90}, kSize.titleFont, kColour.text);
  W::Label("Text", box, T("CP_Start_Description"), {0, 30}, {760, 300}, kSize.labelFont * 0.8f, kColour.text);
  W::Button("CloseButton", box, T("CP_Close"), {0, -top + 100}, kSize.button, kColour.button,
            [m] { m->ToggleStartPanel(false); });
  m->InfoPanel = CollectionEventKit::Sheet("CollectorsPassInfoPanel", canvas, kSize.popup, kColour.popup, &box);
  W::Label("Title", box, T("CP_Title"), {0, top - 80}, {760, 90}, kSize.titleFont, kColour.darkText);
  W::Label("Text", box, T("CP_Info"), {0, 20}, {760, 300}, kSize.labelFont * 0.8f, kColour.darkText);
  W::Button("CloseButton", box, T("CP_Close"), {0, -top + 100}, kSize.button, kColour.button,
            [m] { m->ToggleInfoPanel(false); });
  m->EndPanel = CollectionEventKit::Sheet("CollectorsPassEndPanel", canvas, kSize.popup, kVault, &box);
  W::Label("Title", box, T("CP_End_Title"), {0, top - 80}, {760, 90}, kSize.titleFont, kColour.text);
  W::Label("Text", box, T("CP_End_Text"), {0, 30}, {760, 300}, kSize.labelFont * 0.8f, kColour.text);
  // The end panel closes through HideEndPanel, the same call Dismiss uses, so the button and an
  // outside dismissal take one path.
  W::Button("CloseButton", box, T("CP_Close"), {0, -top + 100}, kSize.button, kColour.button,
            W::Calls(m, &M::HideEndPanel));
}

// Creates the tap catcher first and the two bubbles after it, all hidden. Keep that order: the
// bubbles have to lie over the catcher, and the catcher over the rest of the panel.
void BuildBubbles(M* m, GameObject* box) {
  GameObject* blocker = W::Panel("BubblesRaycastBlocker", box, kPanelSize, kColour.clear);
  W::Stretch(blocker);
  engine::Ref<M> self = m;
  // A tap anywhere outside closes whichever bubble is open and then removes the catcher itself;
  // left active, it would go on taking the presses meant for the list and the buttons.
  blocker->AddComponent<engine::Button>()->onClick.AddListener([self] {
    if (!self) return;
    self->HidePromptBubbles();
    if (self->RewardsBubbleParent) self->RewardsBubbleParent->SetActive(false);
    if (self->BubblesRaycastBlocker) self->BubblesRaycastBlocker->SetActive(false);
  });
  m->BubblesRaycastBlocker = blocker;
  blocker->SetActive(false);

  GameObject* tier = W::Panel("TierBubble", box, kTierBubbleSize, kBubble);
  TakesNoPresses(tier);
  m->TierBubble = engine::RectTransform::Of(tier);
  m->TierBubbleText = W::Label("Text", tier, "", {}, kTierBubbleSize - Vector2{40, 20}, kSize.smallFont, kColour.darkText);
  // Index 0 is the upward tip on the top edge, for a bubble below its anchor; index 1 is the
  // downward tip for a bubble above it. RewardsBubbleTips keeps the same order.
  m->TierBubbleTips.push_back(W::Picture("TipUp", tier, {40, 30}, {}, "TipCreamDiamond")->gameObject());
  W::Pin(m->TierBubbleTips.back().Get(), {0.5f, 1}, {0, 10});
  m->TierBubbleTips.push_back(W::Picture("TipDown", tier, {40, 30}, {}, "TipCreamDiamond")->gameObject());
  W::Pin(m->TierBubbleTips.back().Get(), {0.5f, 0}, {0, -10});
  tier->SetActive(false);

  GameObject* parent = W::Group("RewardsBubbleParent", box);
  // The group only holds the bubble, so it must not take touches itself; otherwise taps beside the
  // bubble would not reach the catcher behind it.
  W::LetTouchesThrough(parent);
  // Starts at the size for six items, matching the two rows of three cells made below.
  GameObject* bubble = W::Panel("RewardsBubble", parent, M::BubbleSize(6), kBubble);
  TakesNoPresses(bubble);
  m->RewardsBubbleParent = parent;
  m->RewardsBubble = engine::RectTransform::Of(bubble);
  m->RewardsBubbleTips.push_back(W::Picture("TipUp", bubble, {40, 30}, {}, "TipCreamDiamond")->gameObject());
  W::Pin(m->RewardsBubbleTips.back().Get(), {0.5f, 1}, {0, 10});
  m->RewardsBubbleTips.push_back(W::Picture("TipDown", bubble, {40, 30}, {}, "TipCreamDiamond")->gameObject());
  W::Pin(m->RewardsBubbleTips.back().Get(), {0.5f, 0}, {0, -10});
  const float cell = M::BUBBLE_CELL_SIZE;
  const int columns = M::BUBBLE_MAXIMUM_COLUMN_COUNT;
  for (int k = 0; k < 2 * columns; ++k) {
    // Centres the three columns: with cells of 104, k = 0, 1, 2 give x = -104, 0, 104, and k = 3
    // starts again at -104.
    const float x = (static_cast<float>(k % columns) - static_cast<float>(columns - 1) / 2) * cell;
    CollectionRewardVisualizer* c = EventRewardCell::Build(bubble, "Reward" + std::to_string(k), {}, cell - 8);
    c->RewardText->SetColor(kColour.darkText);
    // Offsets run down from the bubble's top edge, so the cells keep their place there when its
    // height changes. The first row lies at -32 - 52 = -84, the second one cell lower at -188.
    W::Pin(c->gameObject(), {0.5f, 1}, {x, -M::BUBBLE_VERTICAL_MARGIN / 2.f - cell / 2 - (k < columns ? 0 : cell)});
    c->gameObject()->SetActive(false);
    // Cells are stored in reading order, left to right and then down, and start hidden, so a
    // bundle of n items can use the first n.
    m->ProgressRewardVisualizers.push_back(c);
  }
  parent->SetActive(false);
}

// The chest row goes into the list's content before any tier row exists. Being the last row is
// therefore not settled by the order of creation here.
void BuildChestRow(M* m, GameObject* content) {
  GameObject* row = W::Panel("CollectorsChest", content, kChestRowSize, kVault);
  m->LastRow = row;
  W::Label("Title", row, T("CP_Chest_Title"), {0, 150}, {800, 70}, kSize.labelFont, kColour.coin);
  engine::Button* chest = W::Sprite("Chest", row, {150, 120}, {-300, 20}, "ChestYellowBox")->AddComponent<engine::Button>();
  chest->onClick.AddListener(W::Calls(m, &M::OnCollectorsChestPressed));
  m->CollectorsChestButton = chest;
  m->LastRowDescriptionText =
      W::Label("Description", row, "", {110, 40}, {640, 150}, kSize.smallFont, kColour.text);
  GameObject* track = W::Panel("BankSlider", row, {760, 60}, kBankTrack, {0, -130});
  m->LastRowSlider = Slider(track, {760, 60}, kTrackFill, engine::Slider::Direction::LeftToRight);
  // The text is a placeholder until the manager writes the real count.
  m->LastRowSliderText = W::Label("Coins", track, "0/2500", {}, {760, 56}, kSize.smallFont, kReachedText);
  GameObject* bubble = W::Panel("CollectorsChestBubble", row, {520, 130}, kBubble, {-120, 130});
  TakesNoPresses(bubble);
  m->CollectorsChestBubbleText = W::Label("Text", bubble, "", {}, {490, 110}, kSize.smallFont, kColour.darkText);
  m->CollectorsChestBubble = bubble;
  bubble->SetActive(false);
}

// Lays out the panel from its top edge at 880 downwards: title, timer, header bar, column
// headings, list and close button.
void BuildProgressPanel(M* m, GameObject* canvas) {
  GameObject* box = nullptr;
  m->ProgressPanel = CollectionEventKit::Sheet("CollectorsPassProgressPanel", canvas, kPanelSize, kVault, &box);
  const float top = kPanelSize.y / 2;
  W::Label("Title", box, T("CP_Title"), {0, top - 70}, {700, 90}, kSize.titleFont, kColour.text);
  m->TimerTexts.push_back(W::Label("Timer", box, "", {0, top - 140}, {500, 50}, kSize.smallFont, kColour.coin));
  W::Button("InfoButton", box, "?", {kPanelSize.x / 2 - 80, top - 80}, {100, 100}, kColour.button,
            [m] { m->ToggleInfoPanel(true); });
  // The header: the keys of the tier being climbed.
  GameObject* label = W::Box("TierLabel", box, {150, 90}, {-400, top - 225});
  W::Label("Caption", label, T("CP_Tier_Label"), {0, 22}, {150, 40}, kSize.smallFont * 0.8f, kColour.text);
  m->ProgressSliderTierText = W::Label("Tier", label, "1", {0, -20}, {150, 50}, kSize.labelFont, kColour.coin);
  m->ProgressSliderTierLabel = label;
  // Shares its place with the tier label, as the finished text does with the key count on the bar.
  // Only one of each pair should be active at a time, and this function does not choose.
  m->ProgressSliderCoinsLabel = W::Picture("CoinsLabel", box, {80, 80}, {-400, top - 225}, "CoinYellowCircle")->gameObject();
  GameObject* track = W::Panel("HeaderSlider", box, kHeaderSlider, kTrackAhead, {50, top - 225});
  m->ProgressSlider = Slider(track, kHeaderSlider, kTrackFill, engine::Slider::Direction::LeftToRight);
  m->ProgressSliderText = W::Label("Keys", track, "", {}, kHeaderSlider, kSize.smallFont, kReachedText);
  m->ProgressSliderFinishedText =
      W::Label("Finished", track, T("Finished_Label"), {}, kHeaderSlider, kSize.smallFont, kReachedText)->gameObject();
  Banner(box, T("CP_Free"), {-kCardX, top - 305});
  Banner(box, T("CP_Premium"), {kCardX, top - 305});
  // The list: rows from the top, moved up as the keys climb.
  GameObject* view = W::Panel("View", box, kViewSize, kList, {0, top - kViewTop - kViewSize.y / 2});
  // The mask cuts the rows off at the view's edges. The view reaches from 880 - 340 = 540 down to
  // -532, which leaves room for the headings above and the close button below.
  view->AddComponent<engine::RectMask2D>();
  GameObject* content = W::Box("Content", view, {kRowWidth, 0});
  // Anchor and pivot are both at the top middle, so position 0 shows the start of the list and a
  // larger y moves the rows up by that amount.
  engine::RectTransform* rect = W::Pin(content, {0.5f, 1}, {0, 0});
  rect->SetPivot({0.5f, 1});
  // The padding leaves 288 units before the first row. Its medallion and cards are pinned to the
  // row's top edge and need space above it.
  W::Stack(content, 0)->SetPadding({0, 0, M::CONTENT_INITIAL_PADDING, 0});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(rect);
  scroll->SetViewport(engine::RectTransform::Of(view));
  scroll->SetHorizontal(false);
  m->ScrollView = scroll;
  m->Content = rect;
  // Only the factory is handed over; no tier rows exist until the manager calls it.
  m->CollectorsPassRow = &CollectorsPassPanels::MakeRow;
  BuildChestRow(m, content);
  W::Button("CloseButton", box, T("CP_Close"), {0, -top + 90}, kSize.button, kColour.button,
            [m] { m->ToggleProgressPanel(false); });
  // Comes last so that the tap catcher also covers the close button and the list made before it.
  BuildBubbles(m, box);
}

}  // namespace

// Builds one tier row with its track, separators, two cards and medallion, and fills in the
// controller's references. Tier number, rewards and state are not known here; the controller sets
// them later.
CollectorsPassRowController* CollectorsPassPanels::MakeRow(GameObject* parent) {
  GameObject* root = W::Box("Row", parent, {kRowWidth, CollectorsPassRowController::ROW_HEIGHT});
  auto* row = root->AddComponent<CollectorsPassRowController>();
  row->Rect = engine::RectTransform::Of(root);
  // The track runs down from this row's medallion to the next one's.
  GameObject* segment = W::Panel("Background", root, {kTrackWidth, CollectorsPassRowController::ROW_HEIGHT}, kTrackAhead);
  engine::RectTransform* segmentRect = W::Pin(segment, {0.5f, 1}, {0, 0});
  // With the pivot at the top, the segment hangs down from the row's top edge, where the medallion
  // is centred, for one full row height.
  segmentRect->SetPivot({0.5f, 1});
  TakesNoPresses(segment);
  row->Background = segment->GetComponent<engine::Image>();
  row->BackgroundClaimedColor = kTrackReached;
  row->BackgroundUnclaimedColor = kTrackAhead;
  // Both fields refer to the same image, so the claimed colour and the active sprite act on one
  // object and combine.
  row->SliderBackground = row->Background;
  row->SliderBackgroundActiveSprite = "TrackGoldBox";
  row->SliderBackgroundInactiveSprite = "TrackGreyBox";
  row->ProgressSlider = Slider(segment, {kTrackWidth, CollectorsPassRowController::ROW_HEIGHT}, kTrackFill,
                               engine::Slider::Direction::TopToBottom);
  GameObject* separator = W::Picture("Separator", root, {kRowWidth - 40, 4}, {}, "LineGreyBox")->gameObject();
  W::Pin(separator, {0.5f, 0}, {0, 0});
  row->Separator = separator->GetComponent<engine::Image>();
  row->SeparatorClaimedSprite = "LineGoldBox";
  row->SeparatorUnclaimedSprite = "LineGreyBox";
  // The golden line lies on the row's top edge, while the ordinary separator lies on the bottom
  // edge.
  GameObject* golden = W::Picture("GoldenSeparator", root, {kRowWidth - 40, 8}, {}, "LineGoldBox")->gameObject();
  W::Pin(golden, {0.5f, 1}, {0, 0});
  row->GoldenSeparator = golden;
  const Side free = MakeSide(row, root, false);
  const Side premium = MakeSide(row, root, true);
  row->FreemiumRewardVisualizer = free.reward;
  row->FreemiumClaimButton = free.claim;
  row->FreemiumCheckmark = free.check;
  row->FreemiumTierButton = free.press;
  row->PremiumRewardVisualizer = premium.reward;
  row->PremiumClaimButton = premium.claim;
  row->PremiumCheckmark = premium.check;
  row->PremiumTierButton = premium.press;
  // Made after the track and the cards so that it lies over the start of the track.
  GameObject* medallion = W::Picture("TierIndicator", root, {kMedallion, kMedallion}, {}, "MedallionGreyCircle")->gameObject();
  W::Pin(medallion, {0.5f, 1}, {0, 0});
  row->TierIndicator = medallion->GetComponent<engine::Image>();
  // Sprites and the text colours below share one index order: reached, next, later. Change both
  // lists together, or the number's colour no longer fits its medallion.
  row->TierIndicatorSprites = {"MedallionGoldCircle", "MedallionWhiteRing", "MedallionGreyCircle"};
  row->TierText = W::Label("TierText", medallion, "", {}, {kMedallion, kMedallion}, kSize.labelFont, kLaterText);
  row->TierTextMaterials = {kReachedText, kNextText, kLaterText};
  row->StartTierBud = W::Picture("StartTierBud", medallion, {60, 60}, {}, "StartGreenDiamond")->gameObject();
  // Row 0's premium gift wears a ribbon of its own; the other rows show the card's frame parts.
  row->FirstRowReward =
      W::Label("FirstRowReward", premium.press->gameObject(), T("CP_First_Reward"), {0, kCardSize.y / 2 - 24},
               {kCardSize.x - 20, 36}, kSize.smallFont * 0.7f, kColour.coin)
          ->gameObject();
  // These parts hang on the premium card, reached through its button. They are kept in a list so
  // the controller can switch them as a group.
  row->RewardVisualizerParts.push_back(
      W::Picture("Frame", premium.press->gameObject(), {kCardSize.x - 16, 6}, {0, kCardSize.y / 2 - 8}, "LinePinkBox")
          ->gameObject());
  return row;
}

// Creates the manager and everything it refers to, and returns it ready and active.
CollectorsPassManager* CollectorsPassPanels::Build(const MenuEvents::Places& places) {
  GameObject* holder = GameObject::Create(kName, places.canvas);
  // The object must be inactive before the component is added. That holds back the manager's
  // start-up, which reads stored values and uses these widgets, until each reference is set.
  holder->SetActive(false);
  auto* m = holder->AddComponent<M>();
  // Without a menu or a right column the indicator goes straight onto the canvas, so the manager
  // still gets one.
  GameObject* hud = places.menu && places.menu->RightHud ? places.menu->RightHud->gameObject() : places.canvas;
  BuildIndicator(m, hud);
  BuildSmallPanels(m, places.canvas);
  BuildProgressPanel(m, places.canvas);
  GameObject* floating = W::Box("CollectorsPassFloatingIcon", places.canvas, {90, 90});
  // This object only marks where the flying keys start, so it stays hidden; the visible icons come
  // from the template below.
  floating->SetActive(false);
  m->FloatingIcon = floating;
  // Each call makes a new icon under the given parent and returns it; moving and removing it is up
  // to the caller.
  m->FloatingIconTemplate = [](GameObject* parent, const std::string& label) {
    GameObject* icon = W::Picture("FlyingKey", parent, {90, 90}, {}, "KeyGoldDiamond")->gameObject();
    W::Label("Label", icon, label, {0, -60}, {140, 50}, kSize.smallFont, kColour.coin);
    return icon;
  };
  GameObject* tag = W::Picture("CollectorsPassX2Tag", places.canvas, {80, 60}, {-200, 0}, "X2RewardYellowDiamond")
                        ->gameObject();
  tag->SetActive(false);
  m->X2RewardTag = tag;
  // Switch on last: from here the manager may run, and it expects the references above to be
  // filled.
  holder->SetActive(true);
  return m;
}

// Closes at most one panel and tells the caller whether it did. False means there was nothing to
// close, also when no manager exists or the feature is not active.
bool CollectorsPassPanels::Dismiss() {
  M* m = M::Instance();
  if (!m || !m->IsFeatureActive) return false;
  // The end panel is checked first because it has to leave through HideEndPanel rather than
  // through the kit's general closing.
  if (m->EndPanel && m->EndPanel->activeSelf()) {
    m->HideEndPanel();
    return true;
  }
  return CollectionEventKit::CloseFirstOpenPanel(*m);
}
