/*
 * Builds the reward view in code and passes its button presses on to the layer. The registered
 * builder creates the objects, stores references to them in the component's fields and hooks up
 * the buttons; each press goes through a method here to the layer in Rewlayer. SetLayer has to run
 * before the buttons do anything, and SetChest picks the chest form. The picture names filled in
 * while building are what ChestLists and GiftLists later hand out by type.
 */
#include "menu/RewardPopup.h"

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/RewardItem.h"
#include "menu/RewardLayer.h"
#include "meta/skipit/SkipItButton.h"

using engine::GameObject;
using engine::Vector2;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
// Shared by the gift, the chest and the halo, so the halo stays centred on whichever of the two
// shows.
constexpr Vector2 kBundleAt{0, 330};
constexpr Vector2 kCellSize{280, 250};
// The steps exceed the cell size by 30 across and 20 down, which is the gap left between
// neighbouring cells.
constexpr float kCellStepX = 310, kCellStepY = 270, kGridTop = -40;

// Starts hidden, and lets touches through so that it never takes a press meant for what lies
// beneath it.
GameObject* Badge(const std::string& name, GameObject* cell, const std::string& label) {
  GameObject* badge = W::Panel(name, cell, {120, 80}, kColour.red, {150, 190});
  W::LetTouchesThrough(badge);
  W::Label("Label", badge, label, {0, 0}, {120, 80}, kSize.smallFont, kColour.text);
  badge->SetActive(false);
  return badge;
}

}  // namespace

// Fills rows of three from the left, with the middle column at x 0. Cell 5 is column 2 of row 1,
// so it lands at x (2 - 1) * 310 = 310 and y -40 - 1 * 270 = -310.
Vector2 RewardPopup::CellPosition(int i) {
  const int column = i % 3, row = i / 3;
  return {(column - 1) * kCellStepX, kGridTop - row * kCellStepY};
}

// Returns the component, not the object, with an empty icon and empty texts for the caller to
// fill. The cell itself is inactive, so whoever fills it must also activate it.
RewardItem* RewardPopup::MakeCell(const std::string& name, GameObject* parent, Vector2 position) {
  GameObject* cell = W::Sprite(name, parent, kCellSize, position, "RewardCellFrame", kColour.block);
  W::LetTouchesThrough(cell);
  auto* item = cell->AddComponent<RewardItem>();
  item->icon = W::Picture("Icon", cell, {120, 120}, {0, 35}, "");
  item->Text = W::Label("Text", cell, "", {0, -75}, {260, 80}, kSize.labelFont, kColour.text);
  // The plain text, both bars and the bar's own text share the offset {0, -75}. The bar parts
  // therefore start hidden, and they are made in drawing order: the wide bar, the narrower one
  // over it, the text last.
  item->bar1 = W::Panel("Bar1", cell, {240, 64}, kColour.bar, {0, -75});
  item->bar2 = W::Panel("Bar2", cell, {230, 54}, kColour.tabChosen, {0, -75});
  item->TextBar = W::Label("TextBar", cell, "", {0, -75}, {230, 60}, kSize.smallFont, kColour.text);
  for (GameObject* part : {item->bar1.Get(), item->bar2.Get(), item->TextBar->gameObject()}) {
    // A part may carry no Image, hence the test before its raycast target is switched off.
    if (auto* image = part->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    part->SetActive(false);
  }
  item->x2Icon = Badge("X2Icon", cell, "x2");
  item->x4Icon = Badge("X4Icon", cell, "x4");
  cell->SetActive(false);
  return item;
}

// A second call returns at once, so any code that needs the view may call this without checking
// first. The builder runs for each instance made, so every view gets its own objects and its own
// copies of the picture names.
void RewardPopup::RegisterTemplate() {
  if (engine::Objects::HasTemplate(kTemplate)) return;
  engine::Objects::RegisterTemplate(kTemplate, [](GameObject* parent) {
    GameObject* root = W::Fill("RewardPopup", parent, kColour.blocker);
    auto* popup = root->AddComponent<RewardPopup>();
    // The button callbacks capture this reference instead of the raw pointer. It turns null once
    // the view is destroyed, so a late press does nothing.
    engine::Ref<RewardPopup> self = popup;
    popup->HeaderText = W::Label("HeaderText", root, "", {0, 700}, {1000, 120}, kSize.titleFont, kColour.text);
    popup->HeaderText->gameObject()->SetActive(false);

    // The gift and the chest: both open on a tap, like the open button.
    auto tapToOpen = [self] {
      if (self) self->OpenGift();
    };
    // The clear panel is the tap area and the pictures are only its children. With offsets taken
    // as centres, the base spans y -160 to 80 and the top 65 to 155, so a height of 320 covers
    // both.
    GameObject* gift = W::Panel("Gift", root, {340, 320}, engine::Color::Clear(), kBundleAt);
    gift->AddComponent<engine::Button>()->onClick.AddListener(tapToOpen);
    popup->Gift = gift;
    popup->GiftBase = W::Picture("GiftBase", gift, {300, 240}, {0, -40}, "GiftBaseRedBox");
    popup->GiftTop = W::Picture("GiftTop", gift, {340, 90}, {0, 110}, "GiftTopYellowBar");
    GameObject* chest = W::Panel("Chess", root, {380, 320}, engine::Color::Clear(), kBundleAt);
    chest->AddComponent<engine::Button>()->onClick.AddListener(tapToOpen);
    popup->Chess = chest;
    popup->ChessBase = W::Picture("ChessBase", chest, {340, 220}, {0, -50}, "ChestBaseBrownBox");
    popup->ChessTop = W::Picture("ChessTop", chest, {360, 110}, {0, 110}, "ChestTopOrangeBox");
    popup->ChessOpen = W::Picture("ChessOpen", chest, {360, 140}, {0, 140}, "ChestOpenYellowBox");
    // Overlaps the closed top, so it stays hidden while the chest is shut.
    popup->ChessOpen->gameObject()->SetActive(false);
    chest->SetActive(false);
    gift->SetActive(false);  // the single and list forms show neither
    // Made after the gift and the chest, so it would be drawn over them if left in place. Index 1
    // moves it to just after the header, the root's first child.
    GameObject* glow = W::Picture("OpenPart", root, {620, 620}, kBundleAt, "OpenHaloYellowRing")->gameObject();
    glow->transform().SetSiblingIndex(1);  // behind the chest and the gift
    glow->SetActive(false);
    popup->opePart = glow;

    GameObject* grid = W::Box("RewardsGrid", root, {1000, 800}, {0, 0});
    popup->rewardsGrid = grid;
    // Cells are pushed in index order, so rewards[i] is the cell standing at CellPosition(i).
    for (int i = 0; i < kCells; ++i) popup->rewards.push_back(MakeCell("Reward" + std::to_string(i), grid, CellPosition(i)));
    // Hangs on the root and not on the grid, so it can show while the grid is hidden.
    popup->OneReward = MakeCell("OneReward", root, {0, 80});

    popup->openNow = W::Button("OpenNow", root, "Open", {0, -720}, kSize.button, kColour.play, [self] {
      if (self) self->OpenGift();
    }, kSize.labelFont)->gameObject();
    popup->collectNow = W::Button("CollectNow", root, "Collect", {-220, -720}, kSize.button, kColour.play, [self] {
      if (self) self->CollectRewards();
    }, kSize.labelFont)->gameObject();
    // Made with an empty callback because its listener passes on the button's own object, which
    // exists only once the button has been created.
    engine::Button* video = W::Button("RV", root, "x2 Video", {220, -720}, kSize.button, kColour.button, {},
                                      kSize.labelFont);
    engine::Ref<GameObject> videoObject = video->gameObject();
    video->onClick.AddListener([self, videoObject] {
      if (self) self->OpenRV(videoObject.Get());
    });
    // The ticket component sits on the video button's object and works with that same Button, so
    // it has to be given the reference here.
    auto* ticket = video->gameObject()->AddComponent<SkipItButton>();
    ticket->button = video;
    popup->RV = video->gameObject();
    // Only the open button is left active in a new view; collecting and the video have to be
    // switched on later.
    popup->collectNow->SetActive(false);
    popup->RV->SetActive(false);

    // Chest sets are ordered base, top, open; gift sets have no open picture and hold base and top
    // only. The number at the end of a field's name is its position in the list returned below, so
    // a set added here must also be added to that list.
    popup->CloudChest_0 = {"CloudChest0BlueBox", "CloudChest0WhiteBox", "CloudChest0CyanBox"};
    popup->CloudChest_1 = {"CloudChest1PurpleBox", "CloudChest1WhiteBox", "CloudChest1CyanBox"};
    popup->CloudChest_2 = {"CloudChest2GreyBox", "CloudChest2WhiteBox", "CloudChest2CyanBox"};
    popup->VovoriVizaChest_0 = {"VovoriVizaChest0GreenBox", "VovoriVizaChest0TealBox", "VovoriVizaChest0YellowBox"};
    popup->VovoriVizaChest_1 = {"VovoriVizaChest1BlueBox", "VovoriVizaChest1TealBox", "VovoriVizaChest1YellowBox"};
    popup->VovoriVizaChest_2 = {"VovoriVizaChest2PurpleBox", "VovoriVizaChest2TealBox", "VovoriVizaChest2YellowBox"};
    popup->BlitzBattleChest = {"BlitzBattleChestRedBox", "BlitzBattleChestBlackBox", "BlitzBattleChestYellowBox"};
    popup->EpisodeRaceChest_0 = {"EpisodeRaceChest0OrangeBox", "EpisodeRaceChest0BrownBox", "EpisodeRaceChest0YellowBox"};
    popup->EpisodeRaceChest_1 = {"EpisodeRaceChest1PinkBox", "EpisodeRaceChest1BrownBox", "EpisodeRaceChest1YellowBox"};
    popup->EpisodeRaceChest_2 = {"EpisodeRaceChest2CyanBox", "EpisodeRaceChest2BrownBox", "EpisodeRaceChest2YellowBox"};
    popup->RurorOrozudGift_0 = {"RurorOrozudGift0GreenBox", "RurorOrozudGift0YellowBar"};
    popup->RurorOrozudGift_1 = {"RurorOrozudGift1TealBox", "RurorOrozudGift1YellowBar"};
    popup->RurorOrozudGift_2 = {"RurorOrozudGift2BlueBox", "RurorOrozudGift2YellowBar"};
    popup->TrophyTournamentGift_0 = {"TrophyGift0OrangeBox", "TrophyGift0WhiteBar"};
    popup->TrophyTournamentGift_1 = {"TrophyGift1PurpleBox", "TrophyGift1WhiteBar"};
    popup->TrophyTournamentGift_2 = {"TrophyGift2PinkBox", "TrophyGift2WhiteBar"};
    popup->TrophyTournamentGift_3 = {"TrophyGift3CyanBox", "TrophyGift3WhiteBar"};
    popup->SuperSaleGift = {"SuperSaleGiftPinkBox", "SuperSaleGiftYellowBar"};
    popup->VuzaZidGift_0 = {"VuzaZidGift0BlueBox", "VuzaZidGift0WhiteBar"};
    popup->VuzaZidGift_1 = {"VuzaZidGift1GreenBox", "VuzaZidGift1WhiteBar"};
    popup->VuzaZidGift_2 = {"VuzaZidGift2OrangeBox", "VuzaZidGift2WhiteBar"};
    popup->VuzaZidGift_3 = {"VuzaZidGift3PurpleBox", "VuzaZidGift3WhiteBar"};
    return root;
  });
}

// Returns copies, and the lists differ in length: three sets for most types, one for BlitzBattle,
// none for a type not named here. A caller must check a skin index against the size before using
// it. RizarIzezirur takes the CloudChest sets.
std::vector<RewardPopup::ChestPictures> RewardPopup::ChestLists(ChestType type) const {
  switch (type) {
    case ChestType::RizarIzezirur: return {CloudChest_0, CloudChest_1, CloudChest_2};
    case ChestType::VovoriViza: return {VovoriVizaChest_0, VovoriVizaChest_1, VovoriVizaChest_2};
    case ChestType::BlitzBattle: return {BlitzBattleChest};
    case ChestType::EpisodeRace: return {EpisodeRaceChest_0, EpisodeRaceChest_1, EpisodeRaceChest_2};
    default: return {};
  }
}

// Lengths vary here too: index 3 exists for TrophyTournament and VuzaZid, but is past the end for
// RurorOrozud, which has three sets, and for SuperSale, which has one.
std::vector<RewardPopup::GiftPictures> RewardPopup::GiftLists(GiftType type) const {
  switch (type) {
    case GiftType::RurorOrozud: return {RurorOrozudGift_0, RurorOrozudGift_1, RurorOrozudGift_2};
    case GiftType::TrophyTournament:
      return {TrophyTournamentGift_0, TrophyTournamentGift_1, TrophyTournamentGift_2, TrophyTournamentGift_3};
    case GiftType::SuperSale: return {SuperSaleGift};
    case GiftType::VuzaZid: return {VuzaZidGift_0, VuzaZidGift_1, VuzaZidGift_2, VuzaZidGift_3};
    default: return {};
  }
}

// Taps on the gift, on the chest and on the open button all arrive here, so isGift alone decides
// which of the layer's two opening methods runs.
void RewardPopup::OpenGift() {
  if (!Rewlayer) return;
  if (isGift) {
    Rewlayer->OpenGift();
  } else {
    Rewlayer->OpenChest();
  }
}

void RewardPopup::CollectRewards() {
  if (Rewlayer) Rewlayer->CollectRewards();
}

void RewardPopup::OpenRV(GameObject* pressed) {
  if (Rewlayer) Rewlayer->OpenRV(pressed);
}

// isGift starts out true, so a chest showing needs this call before the first tap; otherwise the
// tap would be sent to the layer's OpenGift.
void RewardPopup::SetChest() {
  isGift = false;
  if (Chess) Chess->SetActive(true);
  if (Gift) Gift->SetActive(false);
}

// The layer is held through a reference that is tested on each press, so a view without a layer,
// or one whose layer is gone, ignores its buttons.
void RewardPopup::SetLayer(RewardLayer* layer) { Rewlayer = layer; }
