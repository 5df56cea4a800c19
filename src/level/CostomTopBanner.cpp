/*
 * Works out once, at start, whether the level about to be played is hard or super hard, and shows
 * the matching look. A normal level leaves the banner as it is.
 */
#include "level/CostomTopBanner.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"

void CostomTopBanner::Start() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  // One past the stored level: 7 stored gives 8, and no game data gives 1.
  const int level = (game ? game->Level : 0) + 1;
  const CreatRandomLevel* modes = CreatRandomLevel::Instance();
  isHard = modes && modes->IsHardLevel(level);
  isSupperHard = !isHard && modes && modes->IsSHardLevel(level);  // both: the hard look
  if (!isHard && !isSupperHard) return;
  const GameMenuManager* menu = GameMenuManager::Instance();
  if (!(menu && menu->IsLevelDraw)) {
    if (LevelGoal* goal = LevelGoal::Instance()) goal->category = isHard ? "hard" : "super_hard";
  }
  // Transparent rather than inactive, so the banner's own object keeps running.
  if (auto* image = GetComponent<engine::Image>()) image->SetAlpha(0);
  engine::Ref<engine::GameObject>& look = isHard ? hard : sHard;
  if (look) look->SetActive(true);
}
