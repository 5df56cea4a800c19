/*
 * Assembles the playable level scene in code. Build first has LevelGoal choose a level, and only
 * if that succeeds goes on to the state, menus, board, HUD and pop-ups, passing each the objects
 * made before it; the order of these steps is therefore part of how it works. A refused level goes
 * to LeaveUnplayable instead. Opening and Again wrap Build in a builder that can be run later, for
 * a given level or for the one now open.
 */
#include "level/LevelScene.h"

#include "level/BoardScene.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/competitive/LeaguesManager.h"
#include "level/CreatRandomLevel.h"
#include "board/GameHint.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelHud.h"
#include "level/LevelPanel.h"
#include "level/Powerups.h"
#include "level/RestingBonus.h"
#include "level/PreGamePopup.h"
#include "level/StreakManager.h"
#include "level/TutorialInGame.h"

namespace {
constexpr engine::LogTag kLogTag{"Level"};
}  // namespace

namespace {

constexpr float kClassicFieldOfView = 25;

// The resting-bonus pop-up, hidden until the bonus is given.
void MakeRestingBonus(engine::GameObject* canvas, engine::Text* moves) {
  engine::GameObject* holder = engine::GameObject::Create("RestingBonus", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(holder);
  // Anchors at opposite corners with a zero size delta stretch the holder over the whole canvas,
  // whatever its size. The same pair of calls is used for the streak holder and its dim.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* image = holder->AddComponent<engine::Image>();
  image->SetColor({0, 0, 0, 0.5f});
  // Only the image is switched off, not the holder, so the RestingBonus component on it stays
  // active and can show the shade later.
  image->SetEnabled(false);
  auto* bonus = holder->AddComponent<RestingBonus>();
  engine::GameObject* popUp = LevelPanel::Make(holder, "PopUp", "Welcome back!");
  engine::GameObject* card = LevelPanel::Card(popUp);
  LevelPanel::AddLine(popUp, "Rested", "A gift for your return:", 140, 48);
  // Hangs under the holder rather than the card, so this number can be on screen while the pop-up
  // is hidden.
  engine::GameObject* panel = engine::GameObject::Create("BonusMoves", holder);
  engine::RectTransform::Of(panel)->SetSizeDelta({400, 140});
  bonus->extraMoves1 = LevelPanel::MakeText(panel, "ExtraMoves1", "", 0, 0, 400, 140, 96);
  bonus->extraMoves2 = LevelPanel::MakeText(card, "ExtraMoves2", "", 0, 20, 400, 100, 64);
  bonus->extraMoves3 = LevelPanel::MakeText(card, "ExtraMoves3", "", 0, -60, 400, 80, 40);
  // The plain pointer is enough here, as the button and the component sit in the same holder's
  // tree and go together.
  LevelPanel::AddButton(popUp, "TakeButton", "Take", -280, [bonus] { bonus->RemoveAndAdd(); });
  panel->SetActive(false);
  popUp->SetActive(false);
  bonus->popUp = popUp;
  bonus->moves = moves;
}

// The win streak's level-start banner over a dimmed screen: the meter, the boosters it drops,
// the window's countdown; and the opener of the pre-game pop-up (used after a loss).
void MakeStreakAndPreGame(engine::GameObject* canvas) {
  engine::GameObject* holder = engine::GameObject::Create("WinStreak", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(holder);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* streak = holder->AddComponent<StreakManager>();
  streak->GameScene = true;
  engine::GameObject* dim = engine::GameObject::Create("Dim", holder);
  engine::RectTransform* dimRect = engine::RectTransform::Of(dim);
  dimRect->SetAnchors({0, 0}, {1, 1});
  dimRect->SetSizeDelta({0, 0});
  streak->Dim = dim->AddComponent<engine::Image>();
  streak->Dim->SetColor({0, 0, 0, 0.6f});
  dim->SetActive(false);
  engine::GameObject* banner = LevelPanel::Make(holder, "StreakBanner", "Win streak!");
  // The banner's own full-screen shade is made clear because Dim already darkens the screen;
  // keeping both would darken it twice. It is the panel's image that changes, so the card keeps
  // its colour.
  banner->GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  engine::GameObject* card = LevelPanel::Card(banner);
  engine::GameObject* meter = engine::GameObject::Create("Meter", card);
  engine::RectTransform::Of(meter)->SetSizeDelta({360, 360});
  engine::RectTransform::Of(meter)->SetAnchoredPosition({0, 80});
  meter->AddComponent<engine::Image>()->SetSprite("MeterGreyCircle");
  engine::GameObject* fill = engine::GameObject::Create("Fill", meter);
  engine::RectTransform::Of(fill)->SetSizeDelta({340, 340});
  streak->fill = fill->AddComponent<engine::Image>();
  streak->fill->SetSprite("MeterFillOrangeCircle");
  streak->fill->SetType(engine::Image::Type::Filled);
  streak->fill->SetFillMethod(engine::Image::FillMethod::Radial180);
  engine::GameObject* pin = engine::GameObject::Create("Pin", meter);
  engine::RectTransform::Of(pin)->SetSizeDelta({16, 170});
  // With the pivot at its lower end the needle turns about the meter's centre instead of its own
  // middle.
  engine::RectTransform::Of(pin)->SetPivot({0.5f, 0});
  pin->AddComponent<engine::Image>()->SetSprite("NeedleWhiteBar");
  streak->pin = pin;
  // This text and the next share one place on the card, so at most one of them may be shown at a
  // time. Both start hidden.
  streak->boosters4 = LevelPanel::MakeText(card, "Boosters4", "Bombs drop onto the board!", 0, -200, 800, 90, 52)
                          ->gameObject();
  streak->boosters5 = LevelPanel::MakeText(card, "Boosters5", "Bombs and a rocket drop onto the board!", 0, -200,
                                           800, 90, 48)->gameObject();
  streak->boosters4->SetActive(false);
  streak->boosters5->SetActive(false);
  engine::GameObject* frame = engine::GameObject::Create("TimerFrame", card);
  engine::RectTransform::Of(frame)->SetSizeDelta({400, 90});
  engine::RectTransform::Of(frame)->SetAnchoredPosition({0, -330});
  frame->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.3f});
  streak->TimerText = LevelPanel::MakeText(frame, "Timer", "", 0, 0, 400, 90, 48);
  frame->SetActive(false);
  streak->streak = banner;
  banner->SetActive(false);
  // Sits on the holder, which stays active, and not on the banner, which has just been hidden.
  holder->AddComponent<PreGamePopup>();
}

// A level whose definition was refused is not built: nothing of it is recorded, the life spent
// on it comes back and the player is back in the menu.
void LeaveUnplayable(LevelGoal& goal) {
  // Done before leaving, as this object already exists in the scene although the rest of the level
  // was never built.
  goal.SetEnabled(false);  // no goals to show
  engine::Log::Warning(kLogTag, "saga level " + std::to_string(goal.levelNumber) +
                       " cannot be played; back to the menu with the life given back");
  GameStateManager::GiveBackLife();
  GameMenuManager::menuHooks.leaveFor(LevelScene::kMenuScene);
}

}  // namespace

void LevelScene::Build(std::optional<int> startLevel) {
  // Made once and kept across scene changes, so later levels find the instance and skip loading
  // the difficulty lists again.
  if (!CreatRandomLevel::Instance()) {
    engine::GameObject* kept = engine::GameObject::Create("CreatRandomLevel");
    // The level choice below asks it before the scene wakes.
    kept->AddComponent<CreatRandomLevel>()->LoadDifficultyLists();
    engine::Objects::DontDestroyOnLoad(kept);
  }
  auto* goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
  // Comes before the state, menu and board are created, so a refusal can simply return: apart from
  // the kept object, only the LevelGoal has been made. An empty startLevel leaves the choice to
  // the goal.
  if (!goal->ChooseSagaLevel(startLevel)) {
    LeaveUnplayable(*goal);
    return;
  }
  auto* state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
  engine::GameObject* menuGo = engine::GameObject::Create("GameMenuManager");
  auto* menu = menuGo->AddComponent<GameMenuManager>();
  // Its own object: with leagues off it switches that off, not the level's menus.
  menu->leagues = engine::GameObject::Create("LeaguesManager", menuGo)->AddComponent<LeaguesManager>();
  menu->leagues->IsGameScene = true;  // points gained here fly in the next menu
  GameBoardManager* board = BoardScene::BuildBoard(state);
  // The board is built with the state, yet the state needs the board's RGOM, so this link can only
  // be made afterwards.
  state->RGOM = board->RGOM();
  // The classic track frames its boards by the camera's distance: a narrow view keeps them large.
  if (engine::Camera* camera = board->MainCamera() ? board->MainCamera()->GetComponent<engine::Camera>() : nullptr) {
    camera->fieldOfView = kClassicFieldOfView;
  }
  LevelHud::Build(goal, menu, board->RGOM(), state);
  if (Powerups* bar = Powerups::Instance()) bar->BuildBar(menu->menuCanvas.Get());
  auto* hint = engine::GameObject::Create("GameHint")->AddComponent<GameHint>();
  hint->gameBoard = board;
  // Reads menuCanvas and moves_Text as they stand now, so both must be set by this point; moving
  // these calls up could hand the pop-ups an empty canvas or counter.
  MakeRestingBonus(menu->menuCanvas.Get(), goal->moves_Text.Get());
  MakeStreakAndPreGame(menu->menuCanvas.Get());
  engine::GameObject::Create("TutorialInGame")->AddComponent<TutorialInGame>();
  // Runs last, so the hook finds the whole scene in place. It does not run for a refused level.
  GameMenuManager::menuHooks.finishScene();
}

engine::Scenes::Builder LevelScene::Opening(int level) {
  // The level is captured by value, so the builder stays valid however long it is kept before it
  // runs.
  return [level] { Build(level); };
}

engine::Scenes::Builder LevelScene::Again() {
  const LevelGoal* goal = LevelGoal::Instance();
  // The opened level is read now, not when the builder runs, because the LevelGoal belongs to the
  // scene about to be replaced. With no goal or no opened level the result is an empty builder,
  // which the caller has to allow for.
  std::optional<int> opened = goal ? goal->OpenedLevel() : std::nullopt;
  return opened ? Opening(*opened) : engine::Scenes::Builder{};
}
