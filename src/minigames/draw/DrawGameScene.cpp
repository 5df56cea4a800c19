/*
 * Assembles the drawing scene: a background and a board, one pen with its own paint layer per
 * colour, the in-level UI, the session and the goals. The drawing ground is made first because the
 * paints, pens, board and error cross are its children and it keeps the list of pens. Colours are
 * matched by number throughout: paint and pen share the tag "ColorN", and arrays hold that colour
 * at N - 1. The session receives the renderers with their two colour sets, and the goals receive
 * the strip and the move counter. Build returns the session.
 */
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
#include "minigames/MiniGameScene.h"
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

const engine::Color kBackground{0.93f, 0.91f, 0.86f, 1};
const engine::Color kBackgroundDark{0.10f, 0.12f, 0.17f, 1};
const engine::Color kGround{1, 1, 1, 1};
const engine::Color kGroundDark{0.22f, 0.25f, 0.31f, 1};
const engine::Color kWinText{0.11f, 0.16f, 0.27f, 1};
constexpr float kBrushDiameter = 0.7f;
constexpr float kPenContact = 0.22f;
// A terrain's values before it wakes (it scales them by 1.7): blocks of 0.75 over the area.
constexpr float kTerrainBlock = 0.75f / 1.7f;
constexpr int kTerrainResolution = 21;

// One pen per colour over its own paint layer, kept inside the ground.
void MakePens(DrawGround* ground, engine::Transform* area) {
  const float half = DrawGameScene::kHalfArea;
  // Counts from 1 to match the tags, so the arrays are indexed with c - 1. kPenColors needs an
  // entry for each of these colours.
  for (int c = 1; c <= DrawGround::kColors; ++c) {
    const std::string tag = "Color" + std::to_string(c);
    const engine::Color color = DrawGameScene::kPenColors[static_cast<size_t>(c - 1)];
    engine::GameObject* paint = engine::GameObject::Create("Paint" + std::to_string(c), ground->gameObject());
    // Kept inactive while the terrain is filled in: it scales its values on waking, so they must
    // be in place before SetActive(true).
    paint->SetActive(false);
    paint->SetTag(tag);
    // The terrain starts at the board's lower-left corner. The depth step keeps the layers apart:
    // colour 1 lies at z 0.1, colour 3 at 0.3.
    paint->transform().SetPosition({-half, -half, 0.1f * static_cast<float>(c)});
    auto* terrain = paint->AddComponent<DestructibleTerrain>();
    // About 0.441, which the scaling by 1.7 brings back to 0.75.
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
    // Parked far to the side, so that a pen not yet in use touches nothing on the board.
    penGo->transform().SetPosition({1000, 0, 0});
    auto* pen = penGo->AddComponent<RuntimeCircleClipper>();
    // Ties the pen to the paint layer of its own colour; with another colour's terrain its strokes
    // would land in the wrong layer.
    pen->terrain = terrain;
    pen->diameter = kBrushDiameter;
    pen->Ground = area;
    pen->color = color;
    engine::GameObject* hand = engine::GameObject::Create("HandEffect", penGo);
    hand->AddComponent<engine::SpriteRenderer>("PenHandRing")->SetColor(color);
    hand->transform().SetLocalScale({0.9f, 0.9f, 1});
    // Only the ring is hidden here; the pen object itself becomes active below.
    hand->SetActive(false);
    pen->handEffect = hand;
    // Smaller than the brush's radius of 0.35 (half of 0.7), so the painted edge reaches 0.13
    // further than the contact and paint may graze something before the pen touches it.
    penGo->AddComponent<PenCollider>()->contactRadius = kPenContact;
    // The pen wakes with its terrain, diameter, area and collider all set.
    penGo->SetActive(true);
    ground->DrawColors[static_cast<size_t>(c - 1)] = pen;
  }
}

}  // namespace

DrawGameState* DrawGameScene::Build() {
  MiniGameScene::KeepLevelModes();
  MiniGameScene::MakeCamera(kBackground);
  engine::GameObject* background = engine::GameObject::Create("Background");
  background->transform().SetPosition({0, 0, 5});
  background->transform().SetLocalScale({40, 40, 1});
  auto* bg = background->AddComponent<engine::SpriteRenderer>("BackgroundRect");
  // The background at -10 lies behind the board at -5, and the error cross at 10 is drawn over
  // both.
  bg->SetSortingOrder(-10);

  auto* ground = engine::GameObject::Create("DrawGround")->AddComponent<DrawGround>();
  engine::GameObject* area = engine::GameObject::Create("Ground", ground->gameObject());
  area->transform().SetPosition({0, 0, 1});
  // The board sprite is stretched to the full side, twice kHalfArea. Its transform is also the
  // area handed to the pens, so a change here moves their limits too.
  area->transform().SetLocalScale({2 * kHalfArea, 2 * kHalfArea, 1});
  auto* board = area->AddComponent<engine::SpriteRenderer>("GroundBoardRect");
  board->SetSortingOrder(-5);
  MakePens(ground, &area->transform());
  engine::GameObject* cross = engine::GameObject::Create("ErrorX", ground->gameObject());
  cross->AddComponent<engine::SpriteRenderer>("ErrorRedCross")->SetSortingOrder(10);
  cross->transform().SetLocalScale({0.9f, 0.9f, 1});
  // Not assigned to the ground here: DrawError's Start registers the cross as errorX and hides it,
  // so the object has to stay active until then.
  cross->AddComponent<DrawError>();

  auto [menu, hud] = MiniGameScene::MakeInLevelUi();

  auto* state = engine::GameObject::Create("DrawGameState")->AddComponent<DrawGameState>();
  // The first colour pair belongs to the background and the second to the board. Neither renderer
  // is tinted in this function.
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
  // Created hidden and handed to the session as conf.
  win->SetActive(false);
  state->conf = win;

  auto* goal = engine::GameObject::Create("DrawGoal")->AddComponent<DrawGoal>();
  goal->gs = state;
  goal->newSprite = "GoalSlotPanel";
  // Drawing levels keep the move counter. If the text is not found, movesText stays empty.
  if (engine::GameObject* moves = engine::Objects::Find(LevelHud::kMovesText)) goal->movesText = moves->GetComponent<engine::Text>();
  MiniGameScene::GoalStrip strip = MiniGameScene::MakeGoalStrip(menu, kGoalStrip);
  // Position k carries colour k + 1 in the slot, done and pending arrays alike, so the three must
  // be filled with the same index.
  for (size_t k = 0; k < DrawGoal::kColors; ++k) {
    goal->colorsGoal[k] = strip.slot[k];
    goal->colorsGoalR[k] = strip.done[k];
    goal->colorsGoalX[k] = strip.pending[k];
  }
  // The frames are kept apart from the slots, as the images the goals can reach beside newSprite.
  for (engine::Image* frame : strip.frames) goal->goalImages.emplace_back(frame);
  MiniGameScene::MakeSkipButton(menu);
  auto* tutorial = engine::GameObject::Create("DrawLevelPrePopup", menu->menuCanvas.Get())->AddComponent<DrawLevelPrePopup>();
  // Held by the ground, which owns the drawing here, and not by a feedback loop as in the digging
  // scene.
  ground->tutorial = MiniGameScene::MakeTutorial(tutorial, kTutorial, "Draw the paths!",
                                                 {"Join the two balls of each colour",
                                                  "without crossing obstacles or other paths."});
  return state;
}
