/*
 * Loads the level that matches the number of drawing levels won, then judges the player's progress
 * on it. Start keeps the template's DrawLevelsGoal as live data, so its Moves is the running
 * counter. LookForData compares DrawGround's connections with the goals and passes the result to
 * DrawGameState. Changing the moves runs no test, so callers change moves or connections first and
 * then call LookForData.
 */
#include "minigames/draw/DrawGoal.h"

#include "core/LevelMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "level/CreatRandomLevel.h"
#include "board/GameState.h"
#include "minigames/draw/DrawGameState.h"
#include "minigames/draw/DrawGround.h"
#include "minigames/draw/DrawLevelsGoal.h"

namespace {

// The turns repeat over this many levels: none at first, then 90, 180 and 270 degrees.
constexpr int kBand = 80;

}  // namespace

DrawGoal::Choice DrawGoal::ChooseLevel(int n) {
  const int m = n % kBand;
  // Ranges from 3 to 22. Level 25 gives 5 + 3 = 8, turned by 90; level 65 gives 8 again, turned by
  // 270.
  const int turned = n % kTemplates + 3;
  Choice choice;
  if (m >= 61) {
    choice = {turned, 270};
  } else if (m >= 41) {
    choice = {turned, 180};
  } else if (m >= 21) {
    choice = {turned, 90};
  } else {
    choice = {n, 0};
  }
  // Level 38 gives 18 + 3 = 21 and level 81 reaches the last branch as 81; both become 0, a random
  // template, and keep their angle.
  if (choice.index < 1 || choice.index > kTemplates) choice.index = 0;
  return choice;
}

void DrawGoal::Start() {
  for (auto& image : goalImages) {
    if (image) image->SetSprite(newSprite);
  }
  const int n = engine::Prefs::GetInt(kDrawLevelNumber, 0) + 1;
  Choice choice = ChooseLevel(n);
  chosenIndex = choice.index > 0 ? choice.index : engine::Random::Range(1, kTemplates + 1);
  const std::string name = kTemplatePrefix + std::to_string(chosenIndex);
  // When this fails levelData stays unset; Moves then reads 0, and the other methods do nothing.
  engine::GameObject* level = engine::Objects::HasTemplate(name) ? engine::Objects::Instantiate(name, gameObject()) : nullptr;
  if (!level) {
    engine::Log::Error("[Draw] there is no level template '" + name + "'");
    return;
  }
  engine::Log::Info("[Draw] drawing level " + std::to_string(n) + ": template " + std::to_string(chosenIndex) +
                    " turned by " + std::to_string(static_cast<int>(choice.angle)) + " degrees");
  level->transform().SetLocalPosition(engine::Vector3::Zero());
  // Only the child "Level" is turned; the template's root keeps its rotation.
  if (engine::Transform* board = level->transform().Find("Level")) {
    board->SetLocalRotation(engine::Quaternion::Euler(0, 0, choice.angle));
  }
  if (CreatRandomLevel* modes = CreatRandomLevel::Instance()) modes->RunningLevelNum = chosenIndex;
  levelData = level->GetComponent<DrawLevelsGoal>();
  if (!levelData) {
    engine::Log::Error("[Draw] the level template '" + name + "' has no goals");
    return;
  }
  ShowMoves();
  DrawGround* ground = DrawGround::Instance();
  for (int c = 0; c < kColors; ++c) {
    // A colour with goal 0 gets 0 connections, so the goal test counts it as done, and its goal
    // display is hidden.
    if (levelData->Goal(c) != 0) continue;
    if (ground) ground->ColorConnect[static_cast<size_t>(c)] = 0;
    if (colorsGoal[static_cast<size_t>(c)]) colorsGoal[static_cast<size_t>(c)]->SetActive(false);
  }
  if (CreatRandomLevel* modes = CreatRandomLevel::Instance()) modes->levelMode = LevelMode::Draw;
  LookForData();
}

int DrawGoal::Moves() const { return levelData ? levelData->Moves : 0; }

void DrawGoal::ShowMoves() {
  if (movesText && levelData) movesText->SetText(std::to_string(levelData->Moves));
}

void DrawGoal::LessMoves() {
  if (!levelData) return;
  // The counter has no floor here and may pass below 0.
  levelData->Moves -= 1;
  ShowMoves();
}

void DrawGoal::AddMoves(int moves) {
  if (!levelData) return;
  levelData->Moves += moves;
  ShowMoves();
}

void DrawGoal::LookForData() {
  const DrawGround* ground = DrawGround::Instance();
  if (!ground || !levelData) return;
  bool all = true;
  for (size_t k = 0; k < ground->ColorConnect.size(); ++k) {
    // The match is exact: with a goal of 2, neither 1 nor 3 connections will do.
    const bool done = ground->ColorConnect[k] == levelData->Goal(static_cast<int>(k));
    if (k < colorsGoalR.size() && colorsGoalR[k]) colorsGoalR[k]->SetActive(done);
    if (k < colorsGoalX.size() && colorsGoalX[k]) colorsGoalX[k]->SetActive(false);
    all = all && done;
  }
  DrawGameState* state = gs ? gs.Get() : DrawGameState::Instance();
  if (!state) return;
  // Completion is checked first, so joining the last pair with the last move still wins.
  if (all) {
    state->SetGameState(GameState::LevelComplete);
  } else if (levelData->Moves <= 0) {
    // A move spent below 0 (an error on the last move) still leaves no moves.
    state->SetGameState(GameState::LevelFailed);
  }
}
