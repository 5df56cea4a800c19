#include "level/LevelHud.h"

#include <array>

#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/HorizontalLayoutGroup.h"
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
#include "level/LevelData.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"

namespace {

constexpr engine::Color kTopBar{0.11f, 0.15f, 0.33f, 0.94f};
constexpr engine::Color kSlot{1, 1, 1, 0.16f};
constexpr engine::Color kLabel{0.80f, 0.86f, 1.0f, 1};
// Legible on the light background and on the board's dark cells alike.
constexpr engine::Color kFloating{0.90f, 0.35f, 0.05f, 1};
constexpr engine::Color kError{1.0f, 0.35f, 0.30f, 1};
constexpr float kSlotWidth = 130, kSlotHeight = 210;
constexpr int kCanvasOrder = 100;

// Sprites of the goal slots, in the order of the goal counters.
constexpr std::array<const char*, std::size(kLevelDataGoals)> kGoalSprites = {
    "GoalBallRed",       "GoalBallGreen",     "GoalBallBlue",      "GoalBallYellow",    "GoalBallPurple",
    "GoalBallWhite",     "GoalBoxBrown",      "GoalIceSquareCyan", "GoalPearlBallWhite", "GoalWaterSquareBlue",
    "GoalCloudGrey",     "GoalChickYellow",   "GoalFossilBrown",   "GoalBlockGrey",     "GoalJokerBallPink",
    "GoalSwitchSquareTeal", "GoalCloverGreen", "GoalSheepWhite",   "GoalGrassSquareGreen", "GoalDollPink",
    "GoalGemCyan",       "GoalOwlBrown",      "GoalBullBrown",     "GoalHoneyOrange",   "GoalBreadOrange",
    "GoalJamPurple",     "GoalLogBrown"};

engine::GameObject* Widget(const char* name, engine::GameObject* parent, float x, float y, float w, float h) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->SetSizeDeltaAndAnchoredPosition({w, h}, {x, y});
  return go;
}

engine::Image* Picture(engine::GameObject* go, const std::string& sprite, engine::Color color = engine::Color::White()) {
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return image;
}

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

}  // namespace

std::string LevelHud::GoalSprite(size_t i) { return i < kGoalSprites.size() ? kGoalSprites[i] : "GoalBallWhite"; }

LevelHud* LevelHud::Build(LevelGoal* goal, GameMenuManager* menu, RefGOManager* refs, GameStateManager* state) {
  engine::GameObject* canvasGo = engine::GameObject::Create(kCanvas);
  canvasGo->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
  canvasGo->GetComponent<engine::Canvas>()->SetSortingOrder(kCanvasOrder);
  auto* hud = canvasGo->AddComponent<LevelHud>();

  engine::GameObject* top = engine::GameObject::Create("TopBar", canvasGo);
  engine::RectTransform* topRect = engine::RectTransform::Of(top);
  topRect->SetAnchors({0, 1}, {1, 1});
  topRect->SetPivot({0.5f, 1});
  topRect->SetSizeDeltaAndAnchoredPosition({0, kTopBarHeight}, {0, 0});
  Picture(top, "TopBarPanel", kTopBar);

  // A hard or super-hard level shows it on the bar.
  auto* banner = top->AddComponent<CostomTopBanner>();
  for (bool superHard : {false, true}) {
    engine::GameObject* look = Widget(superHard ? "SuperHardBanner" : "HardBanner", top, 0, 0, 0, 0);
    engine::RectTransform* lookRect = engine::RectTransform::Of(look);
    lookRect->SetAnchors({0, 0}, {1, 1});
    lookRect->SetSizeDelta({0, 0});
    Picture(look, superHard ? "TopBarPurplePanel" : "TopBarOrangePanel");
    LevelPanel::MakeText(look, "Label", superHard ? "SUPER HARD" : "HARD", -390, 135, 300, 36, 30, kLabel);
    look->SetActive(false);
    (superHard ? banner->sHard : banner->hard) = look;
  }
  hud->levelText = LevelPanel::MakeText(top, "LevelText", "Level", -390, 95, 300, 80, 50, kLabel);
  LevelPanel::MakeText(top, "MovesLabel", "Moves", -390, 25, 300, 60, 40, kLabel);
  engine::Text* moves = LevelPanel::MakeText(top, "MovesText", "", -390, -70, 300, 130, 110);

  engine::GameObject* row = Widget("Goals", top, 130, -5, 760, kSlotHeight);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(16);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  for (size_t i = 0; i < std::size(kLevelDataGoals); ++i) {
    engine::GameObject* slot = Widget("Goal", row, 0, 0, kSlotWidth, kSlotHeight);
    slot->SetName("Goal" + std::to_string(i));
    Picture(slot, "GoalSlotPanel", kSlot);
    engine::GameObject* icon = Widget("Icon", slot, 0, 40, 96, 96);
    Picture(icon, kGoalSprites[i]);
    icon->AddComponent<ColorBallUI>()->type = GoalKind(i);
    engine::Text* count = LevelPanel::MakeText(slot, "Count", "0", 0, -60, kSlotWidth, 80, 60);
    engine::GameObject* done = Widget("Done", slot, 0, -60, 64, 64);
    Picture(done, "DoneCheckDotGreen");
    done->SetActive(false);
    if (goal) {
      goal->*LevelGoal::GoalTextMember(i) = count;
      goal->rightIcons[static_cast<size_t>(LevelGoal::GoalIconSlot(i))] = done;
    }
  }

  // Under the bar: the chain meter from the middle outwards, and the star counter.
  engine::GameObject* meter = Widget("ChainMeter", canvasGo, 0, 0, 700, 36);
  engine::RectTransform* meterRect = engine::RectTransform::Of(meter);
  meterRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  meterRect->SetAnchoredPosition({-60, -kTopBarHeight - 40});
  for (bool left : {true, false}) {
    engine::GameObject* fill = Widget(left ? "MeterLeft" : "MeterRight", meter, left ? -175.f : 175.f, 0, 350, 36);
    engine::Image* image = Picture(fill, "ChainMeterBarWhite");
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillOrigin(left ? 1 : 0);
    image->SetFillAmount(0);
    if (refs) (left ? refs->pLoadintL : refs->pLoadintR) = fill;
  }
  meter->SetActive(false);

  engine::GameObject* stars = Widget("Stars", canvasGo, 0, 0, 220, 90);
  engine::RectTransform* starsRect = engine::RectTransform::Of(stars);
  starsRect->SetAnchors({1, 1}, {1, 1});
  starsRect->SetAnchoredPosition({-140, -kTopBarHeight - 60});
  Picture(stars, "StarCounterPanel", kTopBar);
  engine::GameObject* starIcon = Widget("StarIcon", stars, -55, 0, 80, 80);
  Picture(starIcon, "StarDiamondYellow");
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
  if (refs && refs->GameBoardMgr && refs->GameBoardMgr->GBLayer && refs->GameBoardMgr->GBLayer->Effects) {
    refs->GameBoardMgr->GBLayer->Effects->StarIcon = starIcon;
  }

  if (goal) goal->moves_Text = moves;
  if (menu) {
    menu->menuCanvas = canvasGo;
    menu->Goals = row;
    menu->textEff = Hidden(LevelPanel::MakeText(canvasGo, "LabelTemplate", "", 0, 0, 900, 160, 96, kFloating));
    menu->_comboText = Hidden(LevelPanel::MakeText(canvasGo, "ComboTemplate", "", 0, 0, 600, 120, 72, kFloating));
    menu->errorLabel = Hidden(LevelPanel::MakeText(canvasGo, "ErrorLabel", "", 0, 0, 900, 120, 56, kError));
    // Just under the bar, where the labels do not hide the board.
    menu->fxPivot = Widget("FxPivot", canvasGo, -120, 960 - kTopBarHeight - 90, 10, 10);
  }
  if (state) {
    engine::GameObject* win = Widget("WinBanner", canvasGo, 0, 0, 900, 240);
    Picture(win, "WinBannerPanel", kTopBar);
    LevelPanel::MakeText(win, "Text", "Level complete!", 0, 0, 880, 200, 96);
    win->SetActive(false);
    state->conf = win;
  }
  engine::GameObject* touch = Widget("TouchIndicator", canvasGo, 0, 0, 60, 60);
  Picture(touch, "TouchDotWhite", {1, 1, 1, 0});
  auto* indicator = touch->AddComponent<HandOnGame>();
  engine::GameObject* hand = Widget("Hand", touch, 30, -50, 70, 90);
  Picture(hand, "HandPanelWhite");
  indicator->hand = hand;
  return hud;
}

void LevelHud::Start() {
  const GameStateManager* state = GameStateManager::Instance();
  const LevelGoal* goal = LevelGoal::Instance();
  int level = goal && goal->StartLevel != 0 ? goal->StartLevel : state ? state->Level : 1;
  if (levelText) levelText->SetText("Level " + std::to_string(level));
}
