#include "minigames/draw/DrawGameScene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/LeaguesManager.h"
#include "events/pass/QuestsUtils.h"
#include "data/ABTestManager.h"
#include "level/AddCointEffect.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelHud.h"
#include "level/LevelPanel.h"
#include "minigames/draw/DrawError.h"
#include "minigames/draw/DrawGameState.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/draw/DrawGround.h"
#include "minigames/draw/DrawLevelPrePopup.h"
#include "minigames/draw/DrawSkipButton.h"
#include "minigames/draw/DrawTemplates.h"
#include "minigames/draw/PenCollider.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/RuntimeCircleClipper.h"

namespace {

const std::array<const char*, 5> kGoalSprites = {"GoalRedCircle", "GoalBlueCircle", "GoalGreenCircle",
                                                 "GoalYellowCircle", "GoalPurpleCircle"};
const engine::Color kBackground{0.93f, 0.91f, 0.86f, 1};
const engine::Color kBackgroundDark{0.10f, 0.12f, 0.17f, 1};
const engine::Color kGround{1, 1, 1, 1};
const engine::Color kGroundDark{0.22f, 0.25f, 0.31f, 1};
const engine::Color kSkipColor{0.16f, 0.68f, 0.32f, 1};
const engine::Color kWinText{0.11f, 0.16f, 0.27f, 1};
constexpr float kBrushDiameter = 0.7f;
constexpr float kPenContact = 0.22f;
// A terrain's values before it wakes (it scales them by 1.7): blocks of 0.75 over the area.
constexpr float kTerrainBlock = 0.75f / 1.7f;
constexpr int kTerrainResolution = 21;
constexpr float kSlot = 110, kSlotGap = 130;

engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  engine::RectTransform::Of(go)->SetSizeDeltaAndAnchoredPosition({w, h}, {x, y});
  return go;
}

void MakeCamera() {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = DrawGameScene::kCameraSize;
  camera->backgroundColor = kBackground;
}

// One pen per colour over its own paint layer, kept inside the ground.
void MakePens(DrawGround* ground, engine::Transform* area) {
  const float half = DrawGameScene::kHalfArea;
  for (int c = 1; c <= DrawGround::kColors; ++c) {
    const std::string tag = "Color" + std::to_string(c);
    const engine::Color color = DrawGameScene::kPenColors[static_cast<size_t>(c - 1)];
    engine::GameObject* paint = engine::GameObject::Create("Paint" + std::to_string(c), ground->gameObject());
    paint->SetActive(false);
    paint->SetTag(tag);
    paint->transform().SetPosition({-half, -half, 0.1f * static_cast<float>(c)});
    auto* terrain = paint->AddComponent<DestructibleTerrain>();
    terrain->blockSize = kTerrainBlock;
    terrain->resolutionX = terrain->resolutionY = kTerrainResolution;
    terrain->simplifyEpsilonPercent = 1;
    terrain->depth = 0.05f;
    terrain->material.SetName("Paint" + std::to_string(c));
    terrain->material.SetColor(color);
    paint->SetActive(true);

    engine::GameObject* penGo = engine::GameObject::Create("Pen" + std::to_string(c), ground->gameObject());
    penGo->SetActive(false);
    penGo->SetTag(tag);
    penGo->transform().SetPosition({1000, 0, 0});
    auto* pen = penGo->AddComponent<RuntimeCircleClipper>();
    pen->terrain = terrain;
    pen->diameter = kBrushDiameter;
    pen->Ground = area;
    pen->color = color;
    engine::GameObject* hand = engine::GameObject::Create("HandEffect", penGo);
    hand->AddComponent<engine::SpriteRenderer>("PenHandRing")->SetColor(color);
    hand->transform().SetLocalScale({0.9f, 0.9f, 1});
    hand->SetActive(false);
    pen->handEffect = hand;
    penGo->AddComponent<PenCollider>()->contactRadius = kPenContact;
    penGo->SetActive(true);
    ground->DrawColors[static_cast<size_t>(c - 1)] = pen;
  }
}

// The colour goals on the top bar, in place of the board's goal row.
void MakeGoalStrip(DrawGoal* goal, GameMenuManager* menu) {
  engine::GameObject* top = menu->Goals ? menu->Goals->transform().parent()->gameObject() : menu->menuCanvas.Get();
  if (menu->Goals) menu->Goals->SetActive(false);
  engine::GameObject* strip = Widget(DrawGameScene::kGoalStrip, top, 130, -5, 760, 200);
  for (int c = 0; c < DrawGround::kColors; ++c) {
    const auto k = static_cast<size_t>(c);
    engine::GameObject* slot = Widget("Goal" + std::to_string(c + 1), strip, (static_cast<float>(c) - 2) * kSlotGap, 0, kSlot, kSlot);
    goal->goalImages.emplace_back(slot->AddComponent<engine::Image>());  // the slot's frame
    engine::GameObject* icon = Widget("Icon", slot, 0, 0, kSlot - 24, kSlot - 24);
    icon->AddComponent<engine::Image>()->SetSprite(kGoalSprites[k]);
    engine::GameObject* done = Widget("Done", slot, 30, -30, 56, 56);
    done->AddComponent<engine::Image>()->SetSprite("DoneCheckDotGreen");
    done->SetActive(false);
    engine::GameObject* cross = Widget("Cross", slot, 30, -30, 56, 56);
    cross->AddComponent<engine::Image>()->SetSprite("RedCross");
    cross->SetActive(false);
    goal->colorsGoal[k] = slot;
    goal->colorsGoalR[k] = done;
    goal->colorsGoalX[k] = cross;
  }
}

void MakeSkipButton(GameMenuManager* menu) {
  // The button's own object stands in for its skip-it variant.
  auto self = std::make_shared<engine::Ref<engine::GameObject>>();
  engine::GameObject* go =
      LevelPanel::AddButton(menu->menuCanvas.Get(), GameMenuManager::kSkipLevelButton, "Skip level", -820, [self] {
        engine::GameObject* button = self->Get();
        if (auto* skip = button ? button->GetComponent<DrawSkipButton>() : nullptr) skip->SkipRV(button);
      });
  *self = go;
  go->AddComponent<DrawSkipButton>();
  if (auto* image = go->GetComponent<engine::Image>()) image->SetColor(kSkipColor);
}

engine::GameObject* MakeTutorial(GameMenuManager* menu) {
  engine::GameObject* holder = engine::GameObject::Create("DrawLevelPrePopup", menu->menuCanvas.Get());
  auto* tutorial = holder->AddComponent<DrawLevelPrePopup>();
  engine::GameObject* popUp = LevelPanel::Make(holder, DrawGameScene::kTutorial, "Draw the paths!");
  LevelPanel::AddLine(popUp, "Line1", "Join the two balls of each colour", 120, 48);
  LevelPanel::AddLine(popUp, "Line2", "without crossing obstacles or other paths.", 40, 48);
  LevelPanel::AddButton(popUp, GameMenuManager::kTutorialButton, "Got it", -200, [tutorial] { tutorial->DestryGO(); });
  popUp->SetActive(false);
  tutorial->popup = popUp;
  return holder;
}

}  // namespace

DrawGameState* DrawGameScene::Build() {
  if (!CreatRandomLevel::Instance()) {
    engine::GameObject* kept = engine::GameObject::Create("CreatRandomLevel");
    kept->AddComponent<CreatRandomLevel>()->LoadDifficultyLists();
    engine::Objects::DontDestroyOnLoad(kept);
  }
  MakeCamera();
  engine::GameObject* background = engine::GameObject::Create("Background");
  background->transform().SetPosition({0, 0, 5});
  background->transform().SetLocalScale({40, 40, 1});
  auto* bg = background->AddComponent<engine::SpriteRenderer>("BackgroundRect");
  bg->SetSortingOrder(-10);

  auto* ground = engine::GameObject::Create("DrawGround")->AddComponent<DrawGround>();
  engine::GameObject* area = engine::GameObject::Create("Ground", ground->gameObject());
  area->transform().SetPosition({0, 0, 1});
  area->transform().SetLocalScale({2 * kHalfArea, 2 * kHalfArea, 1});
  auto* board = area->AddComponent<engine::SpriteRenderer>("GroundBoardRect");
  board->SetSortingOrder(-5);
  MakePens(ground, &area->transform());
  engine::GameObject* cross = engine::GameObject::Create("ErrorX", ground->gameObject());
  cross->AddComponent<engine::SpriteRenderer>("ErrorRedCross")->SetSortingOrder(10);
  cross->transform().SetLocalScale({0.9f, 0.9f, 1});
  cross->AddComponent<DrawError>();

  engine::GameObject* menuGo = engine::GameObject::Create("GameMenuManager");
  auto* menu = menuGo->AddComponent<GameMenuManager>();
  menu->leagues = menuGo->AddComponent<LeaguesManager>();
  LevelHud* hud = LevelHud::Build(nullptr, menu, nullptr, nullptr);

  auto* state = engine::GameObject::Create("DrawGameState")->AddComponent<DrawGameState>();
  state->BG1Mesh = bg;
  state->groundMesh = board;
  state->defaultMat1 = kBackground;
  state->darkMat1 = kBackgroundDark;
  state->defaultMat2 = kGround;
  state->darkMat2 = kGroundDark;
  state->starsEff = AddCointEffect::Instance();
  state->levelText = hud->levelText;
  engine::GameObject* win =
      LevelPanel::MakeText(menu->menuCanvas.Get(), "WinBanner", "Level complete!", 0, 0, 880, 200, 96, kWinText)->gameObject();
  win->SetActive(false);
  state->conf = win;

  auto* goal = engine::GameObject::Create("DrawGoal")->AddComponent<DrawGoal>();
  goal->gs = state;
  goal->newSprite = "GoalSlotPanel";
  if (engine::GameObject* moves = engine::Objects::Find(LevelHud::kMovesText)) goal->movesText = moves->GetComponent<engine::Text>();
  MakeGoalStrip(goal, menu);
  MakeSkipButton(menu);
  ground->tutorial = MakeTutorial(menu);
  return state;
}

void DrawGameScene::Listen() {
  DrawTemplates::Register();
  MiniGameHooks& hooks = GameMenuManager::miniGameHooks;
  hooks.addMoviesCoins = [](int stage) {
    if (DrawGameState* state = DrawGameState::Instance()) state->AddMoviesCoins(stage);
  };
  hooks.addMoviesVideo = [](SkipItButton* button) {
    if (DrawGameState* state = DrawGameState::Instance()) state->AddMoviesVideo(button);
  };
  hooks.stopAskingForMovies = [] {
    if (DrawGameState* state = DrawGameState::Instance()) state->StopAskingForMovies();
  };
  hooks.quit = [] {
    if (DrawGameState* state = DrawGameState::Instance()) {
      state->ResetStreaks();
      state->ResetCollectibles();
    }
  };
  hooks.level = [] {
    const DrawGameState* state = DrawGameState::Instance();
    return state ? state->levelNumber : 0;
  };
  hooks.changeSkin = [] {
    if (DrawGameState* state = DrawGameState::Instance()) state->ChangeSkin();
  };
  hooks.stars = [] {
    const DrawGoal* goal = DrawGoal::Instance();
    return goal ? goal->stars : 0;
  };
  hooks.starLanded = [] {
    DrawGoal* goal = DrawGoal::Instance();
    if (!goal) return;
    goal->stars += 1;
    // The star-collected reports.
    if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(3, 1);
    if (ABTestManager::QuestsConfig.WeeklyQuests) QuestsUtils::AddWeeklyQuestValue(8, 1);
  };
}
