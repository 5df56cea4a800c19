/*
 * Assembles the digging scene in code and wires its parts together. The feedback loop, its hidden
 * icon templates and the brush come first, then the in-level UI, whose canvas carries the win
 * banner, the rating widgets, the goal strip, the skip button and the tutorial. The session and
 * the goals are created after the UI because they are handed its texts and slots. One brush is
 * shared: the loop switches it on and off, and the goals receive it as well. Build returns the
 * session.
 */
#include "minigames/dig/DigGameScene.h"

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Text.h"
#include "level/AddCointEffect.h"
#include "level/GameMenuManager.h"
#include "level/LevelHud.h"
#include "level/LevelPanel.h"
#include "minigames/MiniGameScene.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigGameLoop.h"
#include "minigames/dig/DigTutorial.h"
#include "minigames/dig/MiniGameState.h"
#include "minigames/terrain/RuntimeCircleDig.h"

namespace {

const engine::Color kSky{0.78f, 0.89f, 0.96f, 1};
const engine::Color kWinText{0.11f, 0.16f, 0.27f, 1};
constexpr float kIconScale = 0.9f;
const engine::Vector2 kRateSize{260, 90}, kRateAt{-380, 600};
constexpr float kRateFont = 40;
constexpr float kLikeY = 0, kDislikeY = -200;

// Builds a hidden sprite that serves as a pattern. Sorting order 10 is meant to draw it over the
// level, and the object stays inactive so that the pattern itself is not seen.
engine::GameObject* IconTemplate(const char* name, const char* sprite, engine::GameObject* parent) {
  engine::GameObject* icon = engine::GameObject::Create(name, parent);
  icon->AddComponent<engine::SpriteRenderer>(sprite)->SetSortingOrder(10);
  icon->transform().SetLocalScale({kIconScale, kIconScale, 1});
  icon->SetActive(false);
  return icon;
}

// The rating button (small, under the top bar's left end, over the sky where a touch digs
// nothing) and its pop-up: a like or a dislike closes it and hides the button for good.
void MakeRating(MiniGameState* state, GameMenuManager* menu) {
  // The three listeners hold a Ref and test it before use, so a tap that comes when the session is
  // gone does nothing.
  engine::Ref<MiniGameState> ref = state;
  engine::GameObject* button = PanelWidgets::Panel(DigGameScene::kRateButton, menu->menuCanvas.Get(), kRateSize,
                                                   PanelStyle::palette.cardButton, kRateAt);
  button->AddComponent<engine::Button>()->onClick.AddListener([ref] {
    if (ref) ref->ShowRateLevel();
  });
  LevelPanel::MakeText(button, "Label", "Rate level", 0, 0, kRateSize.x, kRateSize.y, kRateFont,
                       PanelStyle::palette.cardButtonText);
  state->rateButton = button;
  engine::GameObject* popUp = LevelPanel::Make(menu->menuCanvas.Get(), DigGameScene::kRatePopup, "Did you like this level?");
  LevelPanel::AddButton(popUp, DigGameScene::kLikeButton, "Yes", kLikeY, [ref] {
    if (ref) ref->Like(true);
  });
  LevelPanel::AddButton(popUp, DigGameScene::kDislikeButton, "No", kDislikeY, [ref] {
    if (ref) ref->Like(false);
  });
  // Starts hidden to agree with the session's isPopup, which starts false; ShowRateLevel flips
  // that flag and copies it to the pop-up, so the two must begin in step.
  popUp->SetActive(false);
  state->ratePopup = popUp;
}

// A digging level has no moves: the top bar's move counter goes.
void HideMoves() {
  for (const char* name : {"LevelCanvas/TopBar/MovesLabel", LevelHud::kMovesText}) {
    // A name that is not found is skipped, so a HUD without one of these texts still builds.
    if (engine::GameObject* go = engine::Objects::Find(name)) go->SetActive(false);
  }
}

}  // namespace

MiniGameState* DigGameScene::Build() {
  MiniGameScene::KeepLevelModes();
  MiniGameScene::MakeCamera(kSky);
  engine::GameObject::Create("Physics2D")->AddComponent<engine::Physics2D>();

  auto* loop = engine::GameObject::Create("DigGameLoop")->AddComponent<DigGameLoop>();
  engine::GameObject* icons = engine::GameObject::Create("Icons", loop->gameObject());
  // Both templates share the parent "Icons". The loop later takes the parent of errorX as the
  // place for the icons it shows, so errorX must stay under it.
  loop->errorX = IconTemplate("ErrorX", "ErrorRedCross", icons);
  loop->conneIcon = IconTemplate("ConnectIcon", "ConnectGreenCircle", icons);

  engine::GameObject* brushGo = engine::GameObject::Create("DigBrush");
  // The component is added while the object is inactive, so the brush wakes at SetActive(true) and
  // not in the middle of its set-up.
  brushGo->SetActive(false);
  auto* brush = brushGo->AddComponent<RuntimeCircleDig>();
  brushGo->SetActive(true);
  loop->brush = brush;

  // The menu's canvas and the HUD's level text are used by nearly everything below, so this call
  // has to come before them.
  auto [menu, hud] = MiniGameScene::MakeInLevelUi();
  HideMoves();
  auto* state = engine::GameObject::Create("MiniGameState")->AddComponent<MiniGameState>();
  state->starsEff = AddCointEffect::Instance();
  if (AddCointEffect* flights = AddCointEffect::Instance()) state->starText = flights->starText;
  state->levelText = hud->levelText;
  engine::GameObject* win =
      LevelPanel::MakeText(menu->menuCanvas.Get(), "WinBanner", "Level complete!", 0, 0, 880, 200, 96, kWinText)->gameObject();
  // Hidden until ShowLevelWon switches on the session's conf, which is this banner.
  win->SetActive(false);
  state->conf = win;
  MakeRating(state, menu);

  auto* goal = engine::GameObject::Create("DigGameGoal")->AddComponent<DigGameGoal>();
  goal->gs = state;
  goal->brush = brush;
  MiniGameScene::GoalStrip strip = MiniGameScene::MakeGoalStrip(menu, kGoalStrip);
  // Index k stands for the tag "Color" followed by k + 1 in all three arrays: slot 0 belongs to
  // "Color1", slot 4 to "Color5".
  for (size_t k = 0; k < DigGameGoal::kColors; ++k) {
    goal->colorsGoal[k] = strip.slot[k];
    goal->colorsGoalR[k] = strip.done[k];
    goal->colorsGoalX[k] = strip.pending[k];
  }
  MiniGameScene::MakeSkipButton(menu);
  auto* tutorial = engine::GameObject::Create("DigTutorial", menu->menuCanvas.Get())->AddComponent<DigTutorial>();
  // The loop keeps the brush disabled for as long as this reference holds an object.
  loop->tutorial = MiniGameScene::MakeTutorial(tutorial, kTutorial, "Dig the tunnels!",
                                               {"Drag your finger to dig the ground.",
                                                "Bring the balls of each colour together,",
                                                "and keep the colours apart."});
  return state;
}
