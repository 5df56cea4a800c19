#include "level/LevelHud.h"

#include <array>
#include <cmath>
#include <string>

#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "level/AddCointEffect.h"
#include "level/ColorBallUI.h"
#include "level/CostomTopBanner.h"
#include "level/DoobersManager.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/HandOnGame.h"
#include "board/LevelData.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"
#include "level/LoadingEdge.h"

using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
constexpr engine::Vector2 kSlot{130, 210};
constexpr float kSlotSpacing = 16;
constexpr int kCanvasOrder = 100;
constexpr engine::Vector2 kMeterHalf{350, 36};  // each half of the chain meter, from the middle out
constexpr engine::Vector2 kMeterEdge{14, 54};   // the marker on each half's moving edge
constexpr float kMeterEdgeGap = 7;              // half the marker: it sits just inside the fill
constexpr engine::Vector2 kErrorPlate{920, 130};  // the refusal message over the board

// Sprites of the goal slots, in the order of the goal counters: each the shape and colour the
// board draws the thing it counts in (the colour balls take their pieces' colour at start).
constexpr std::array<const char*, GoalIds::kNamed> kGoalSprites = {
    "GoalBallRed",          "GoalBallGreen",        "GoalBallBlue",         "GoalBallYellow",
    "GoalBallPurple",       "GoalAnyRingWhite",     "GoalBoxBrown",         "GoalIceSquareCyan",
    "GoalPearlBallWhite",   "GoalWaterSquareBlue",  "GoalCloudTileWhite",   "GoalChickBallYellow",
    "GoalFossilSquareBrown", "GoalBlockDiamondOrange", "GoalJokerGemWhite", "GoalSwitchSquareBrown",
    "GoalCloverCrossGreen", "GoalSheepBallWhite",   "GoalGrassSquareGreen", "GoalDollRingPink",
    "GoalGemCyan",          "GoalOwlDiamondBrown",  "GoalBullSquareRed",    "GoalHoneyGemOrange",
    "GoalBreadBallOrange",  "GoalJamBallPurple",    "GoalLogBarBrown"};
// The any-piece goal: a ring with a dot of each colour inside.
constexpr std::array<engine::Color, 5> kAnyDots = {engine::Color{0.92f, 0.26f, 0.24f, 1}, {0.3f, 0.8f, 0.35f, 1},
                                                   {0.22f, 0.52f, 0.96f, 1}, {0.98f, 0.82f, 0.2f, 1},
                                                   {0.6f, 0.35f, 0.85f, 1}};
constexpr size_t kAnyGoal = 5;

engine::Text* Hidden(engine::Text* text) {
  text->gameObject()->SetActive(false);
  return text;
}

// The piece kind of goal slot i (in the order of the goal counters): the colours, the any-ball
// goal and the collectibles that fly to their slots.
PlayerType GoalKind(size_t i) {
  switch (i) {
    case 0: return PlayerType::PlayerRed;
    case 1: return PlayerType::PlayerGreen;
    case 2: return PlayerType::PlayerBlue;
    case 3: return PlayerType::PlayerYellow;
    case 4: return PlayerType::PlayerPurple;
    case 5: return PlayerType::Random;
    case 8: return PlayerType::Pearl;
    default: return PlayerType::Unknown;
  }
}

// The bar along the top: its look, the hard level's banner, the level number and the moves.
engine::GameObject* BuildTopBar(engine::GameObject* canvasGo, LevelHud* hud, LevelGoal* goal) {
  engine::GameObject* top = engine::GameObject::Create("TopBar", canvasGo);
  W::DockVertically(top, +1, LevelHud::kTopBarHeight);
  W::Skin(top, "TopBarPanel", kColour.hudBar);

  // A hard or super-hard level shows it on the bar.
  auto* banner = top->AddComponent<CostomTopBanner>();
  for (bool superHard : {false, true}) {
    engine::GameObject* look = W::Group(superHard ? "SuperHardBanner" : "HardBanner", top);
    W::Skin(look, superHard ? "TopBarPurplePanel" : "TopBarOrangePanel");
    LevelPanel::MakeText(look, "Label", superHard ? "SUPER HARD" : "HARD", -390, 135, 300, 36, 30, kColour.hudLabel);
    look->SetActive(false);
    (superHard ? banner->sHard : banner->hard) = look;
  }
  hud->levelText = LevelPanel::MakeText(top, "LevelText", "Level", -390, 95, 300, 80, 50, kColour.hudLabel);
  LevelPanel::MakeText(top, "MovesLabel", "Moves", -390, 25, 300, 60, 40, kColour.hudLabel);
  engine::Text* moves = LevelPanel::MakeText(top, "MovesText", "", -390, -70, 300, 130, 110);
  if (goal) goal->moves_Text = moves;
  return top;
}

// The row of goal slots on the bar, one per goal counter, each wired to the goal manager.
engine::GameObject* BuildGoals(engine::GameObject* top, LevelGoal* goal) {
  engine::GameObject* row = W::Row("Goals", top, {760, kSlot.y}, {130, -5}, kSlotSpacing);
  for (size_t i = 0; i < GoalIds::kNamed; ++i) {
    engine::GameObject* slot = W::Sprite("Goal" + std::to_string(i), row, kSlot, {}, "GoalSlotPanel", kColour.hudSlot);
    engine::GameObject* icon = W::Sprite("Icon", slot, {96, 96}, {0, 40}, kGoalSprites[i]);
    icon->AddComponent<ColorBallUI>()->type = GoalKind(i);
    if (i == kAnyGoal) {
      for (size_t d = 0; d < kAnyDots.size(); ++d) {
        const float angle = 6.2831853f * static_cast<float>(d) / static_cast<float>(kAnyDots.size());
        W::Picture("Dot" + std::to_string(d), icon, {24, 24}, {26 * std::sin(angle), 26 * std::cos(angle)}, "DotCircle")
            ->SetColor(kAnyDots[d]);
      }
    }
    engine::Text* count = LevelPanel::MakeText(slot, "Count", "0", 0, -60, kSlot.x, 80, 60);
    engine::GameObject* done = W::Sprite("Done", slot, {64, 64}, {0, -60}, "DoneCheckDotGreen");
    done->SetActive(false);
    if (goal) {
      goal->*LevelGoal::GoalTextMember(i) = count;
      goal->rightIcons[static_cast<size_t>(LevelGoal::GoalIconSlot(i))] = done;
    }
  }
  return row;
}

}  // namespace

std::string LevelHud::GoalSprite(size_t i) { return i < kGoalSprites.size() ? kGoalSprites[i] : "GoalBallWhite"; }

LevelHud* LevelHud::Build(LevelGoal* goal, GameMenuManager* menu, RefGOManager* refs, GameStateManager* state) {
  engine::GameObject* canvasGo = engine::GameObject::Create(kCanvas);
  canvasGo->AddComponent<engine::Canvas>()->SetReferenceResolution(PanelStyle::spacing.reference);
  canvasGo->GetComponent<engine::Canvas>()->SetSortingOrder(kCanvasOrder);
  auto* hud = canvasGo->AddComponent<LevelHud>();

  engine::GameObject* top = BuildTopBar(canvasGo, hud, goal);
  engine::GameObject* row = BuildGoals(top, goal);

  // Under the bar: the chain meter from the middle outwards, and the star counter.
  engine::GameObject* meter = W::Box("ChainMeter", canvasGo, {700, 36});
  W::Pin(meter, {0.5f, 1}, {-60, -kTopBarHeight - 40});
  for (bool left : {true, false}) {
    engine::GameObject* fill = W::Sprite(left ? "MeterLeft" : "MeterRight", meter, kMeterHalf,
                                         {(left ? -0.5f : 0.5f) * kMeterHalf.x, 0}, "ChainMeterBarWhite");
    engine::Image* image = fill->GetComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillOrigin(left ? 1 : 0);
    image->SetFillAmount(0);
    if (refs) (left ? refs->pLoadintL : refs->pLoadintR) = fill;
    // A marker on each half's moving edge, in the chain's colour; the left half's track is the
    // right one mirrored, since it fills from the middle leftwards.
    engine::GameObject* track = W::Box(left ? "LeftEdgeTrack" : "RightEdgeTrack", meter, {0, 0});
    if (left) track->transform().SetLocalScale({-1, 1, 1});
    engine::GameObject* marker = W::Sprite("Edge", track, kMeterEdge, {}, "MeterEdgeWhiteBar");
    W::LetTouchesThrough(marker);
    auto* edge = marker->AddComponent<LoadingEdge>();
    edge->targetImage = image;
    edge->target_outLine = image;
    edge->Gap = kMeterEdgeGap;
    edge->Y = false;
  }
  meter->SetActive(false);

  engine::GameObject* stars = W::Sprite("Stars", canvasGo, {220, 90}, {}, "StarCounterPanel", kColour.hudBar);
  W::Pin(stars, {1, 1}, {-140, -kTopBarHeight - 60});
  engine::GameObject* starIcon = W::Sprite("StarIcon", stars, {80, 80}, {-55, 0}, "StarDiamondYellow");
  engine::Text* starCount = LevelPanel::MakeText(stars, "StarCount", "0", 45, 0, 110, 90, 64);
  hud->starIcon = starIcon;
  auto* flights = canvasGo->AddComponent<AddCointEffect>();
  flights->starTarget = starIcon;
  flights->starText = starCount;
  // Pearls, honey and fossils land on their goal slots; cleared pieces fly as doobers.
  auto slotIcon = [row](int i) {
    engine::Transform* t = row->transform().Find("Goal" + std::to_string(i) + "/Icon");
    return t ? t->gameObject() : nullptr;
  };
  flights->specialItemEndT = slotIcon(8);
  flights->fosseilEndT = slotIcon(12);
  flights->honeyEndT = slotIcon(23);
  canvasGo->AddComponent<DoobersManager>()->topBarGoalsContainer = row;
  if (refs && refs->GameBoardMgr && refs->GameBoardMgr->GBLayer() && refs->GameBoardMgr->GBLayer()->Effects()) {
    refs->GameBoardMgr->GBLayer()->Effects()->StarIcon = starIcon;
  }

  if (menu) {
    menu->menuCanvas = canvasGo;
    menu->Goals = row;
    menu->textEff = Hidden(LevelPanel::MakeText(canvasGo, "LabelTemplate", "", 0, 0, 900, 160, 96, kColour.floating));
    menu->_comboText = Hidden(LevelPanel::MakeText(canvasGo, "ComboTemplate", "", 0, 0, 600, 120, 72, kColour.floating));
    // A refusal reads over any piece: light red on the bar's dark plate.
    engine::GameObject* plate = W::Panel("ErrorPlate", canvasGo, kErrorPlate, kColour.hudBar);
    W::LetTouchesThrough(plate);
    menu->errorLabel = LevelPanel::MakeText(plate, "ErrorLabel", "", 0, 0, kErrorPlate.x - 20, kErrorPlate.y, 56,
                                            kColour.error);
    plate->SetActive(false);
    menu->errorPlate = plate;
    // Shown over the level while the store handles a purchase.
    engine::GameObject* loading = W::Fill("ShopLoading", canvasGo, kColour.blocker);
    engine::GameObject* loadingBox = W::Panel("Box", loading, {900, 180}, kColour.card);
    LevelPanel::MakeText(loadingBox, "Label", "Connecting to the store...", 0, 0, 860, 100, 52);
    loading->SetActive(false);
    menu->shopLoading = loading;
    // Just under the bar, where the labels do not hide the board.
    menu->fxPivot = W::Box("FxPivot", canvasGo, {10, 10}, {-120, 960 - kTopBarHeight - 90});
  }
  if (state) {
    engine::GameObject* win = W::Sprite("WinBanner", canvasGo, {900, 240}, {}, "WinBannerPanel", kColour.hudBar);
    LevelPanel::MakeText(win, "Text", "Level complete!", 0, 0, 880, 200, 96);
    win->SetActive(false);
    state->conf = win;
  }
  engine::GameObject* touch = W::Sprite("TouchIndicator", canvasGo, {60, 60}, {}, "TouchDotWhite", kColour.clear);
  auto* indicator = touch->AddComponent<HandOnGame>();
  indicator->hand = W::Sprite("Hand", touch, {70, 90}, {30, -50}, "HandPanelWhite");
  return hud;
}

void LevelHud::Start() {
  if (levelText) levelText->SetText("Level " + std::to_string(LevelGoal::PlayedLevel()));
}
