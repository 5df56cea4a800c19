#include "level/LevelSessionReport.h"

#include "core/TrackingManager.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/Powerups.h"

namespace {

int BallGoals(const LevelData& d) { return d.Any_Balls + d.r_Balls + d.g_Balls + d.b_Balls + d.y_Balls + d.p_Balls; }

}  // namespace

LevelSessionFacts LevelSessionReport::Gather() {
  LevelSessionFacts facts;
  if (LevelGoal* goal = LevelGoal::Instance()) {
    facts.goal = LevelSessionFacts::Goal{.moves = goal->levelData.moves,
                                         .ballGoals = BallGoals(goal->levelData),
                                         .movesUsed = goal->movesUsed,
                                         .boostersUsed = goal->boosters_used,
                                         .bombsUsed = goal->bombs_used,
                                         .rocketsUsed = goal->rockets_used,
                                         .shufflesUsed = goal->shuffles_used};
  }
  if (CreatRandomLevel* mode = CreatRandomLevel::Instance()) facts.mode = mode->levelMode;
  if (GameMenuManager* menu = GameMenuManager::Instance()) {
    facts.menu = LevelSessionFacts::Menu{.egpsUsed = menu->EGPUsed, .egpsRvUsed = menu->egpsRvUsed};
  }
  if (Powerups* powerups = Powerups::Instance()) facts.coinsUsed = powerups->coinsUsed;
  return facts;
}

void LevelSessionReport::Listen() { TrackingManager::levelSession = &LevelSessionReport::Gather; }
