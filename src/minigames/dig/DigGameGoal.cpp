/*
 * Picks the digging level from a stored counter, sets it up and decides when it is won. Start
 * instantiates the template, hands its terrain to the brush and copies the goals into
 * ColorConnect, which DigBall then counts down; LookForData reads those counts to set the marks
 * and complete the level. AddLevel moves the counter on, which affects the next Start, not the
 * level in play.
 */
#include "minigames/dig/DigGameGoal.h"

#include "core/LevelMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "level/CreatRandomLevel.h"
#include "board/GameState.h"
#include "minigames/dig/DigLevel.h"
#include "minigames/dig/MiniGameState.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/RuntimeCircleDig.h"

// 0 stands for no fixed choice, which Draw turns into a random pick. Counter 0 gives template 1,
// and kTemplates - 1 gives the last one.
int DigGameGoal::ChooseLevel(int n) { return n >= 0 && n < kTemplates ? n + 1 : 0; }

int DigGameGoal::Draw(int choice) { return choice > 0 ? choice : engine::Random::Range(kFirstRandom, kTemplates + 1); }

// Past kTemplates the counter jumps to kCycleStart, so it is a position in the cycle, not a total
// of wins.
int DigGameGoal::CounterAfterWin(int n) { return n + 1 > kTemplates ? kCycleStart : n + 1; }

int DigGameGoal::ColorOfTag(const std::string& tag) {
  // Exactly one digit may follow: Color3 gives 3, Color12 is too long and gives 0.
  if (tag.size() != 6 || tag.compare(0, 5, "Color") != 0) return 0;
  int c = tag[5] - '0';
  return c >= 1 && c <= kColors ? c : 0;
}

void DigGameGoal::AddLevel() {
  engine::Prefs::SetInt(kDigLevelNumber, CounterAfterWin(engine::Prefs::GetInt(kDigLevelNumber, 0)));
}

void DigGameGoal::Start() {
  const int n = engine::Prefs::GetInt(kDigLevelNumber, 0);
  const int index = Draw(ChooseLevel(n));
  const std::string name = kTemplatePrefix + std::to_string(index);
  if (!engine::Objects::HasTemplate(name)) {
    engine::Log::Error("[Dig] there is no level template '" + name + "'");
    return;
  }
  // A template that cannot be built has said why; the skip button still wins the level.
  engine::GameObject* level = engine::Objects::Instantiate(name, gameObject());
  if (!level) return;
  engine::Log::Info("[Dig] digging levels won " + std::to_string(n) + ": template " + std::to_string(index));
  level->transform().SetLocalPosition(engine::Vector3::Zero());
  if (brush) brush->terrain = level->GetComponentInChildren<DestructibleTerrain>();
  levelData = level->GetComponent<DigLevel>();
  if (!levelData) {
    engine::Log::Error("[Dig] the level template '" + name + "' has no goals");
    return;
  }
  for (int c = 0; c < kColors; ++c) {
    const auto k = static_cast<size_t>(c);
    ColorConnect[k] = levelData->Goal(c);
    // A colour with no goal loses its slot and, at 0, already counts as done in LookForData.
    if (levelData->Goal(c) == 0 && colorsGoal[k]) colorsGoal[k]->SetActive(false);
  }
  CreatRandomLevel* modes = CreatRandomLevel::Instance();
  if (modes) {
    modes->levelMode = LevelMode::MiniGame2;
    modes->RunningLevelNum = index;
  }
  if (MiniGameState* state = gs ? gs.Get() : MiniGameState::Instance()) state->LevelChosen(index);
}

void DigGameGoal::LookForData() {
  bool all = true;
  for (size_t k = 0; k < ColorConnect.size(); ++k) {
    // Below 1, not equal to 0: if more balls connect than the goal asks, the count goes negative.
    const bool done = ColorConnect[k] < 1;
    if (colorsGoalR[k]) colorsGoalR[k]->SetActive(done);
    if (colorsGoalX[k]) colorsGoalX[k]->SetActive(!done);
    all = all && done;
  }
  if (!all) return;
  if (MiniGameState* state = gs ? gs.Get() : MiniGameState::Instance()) state->SetGameState(GameState::LevelComplete);
}
