/*
 * Takes a snapshot of the running level for the analytics reporter. Listen stores a pointer to
 * Gather in TrackingManager, so the figures are read from the live managers when the reporter
 * calls it, not when Listen runs.
 */
#include "level/LevelSessionReport.h"

#include "data/TrackingManager.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/Powerups.h"

namespace {

// Adds the six ball goals into one figure: 10 of any colour plus 5 r_Balls gives 15.
int BallGoals(const LevelData& d) { return d[GoalId::Any_Balls] + d[GoalId::r_Balls] + d[GoalId::g_Balls] + d[GoalId::b_Balls] + d[GoalId::y_Balls] + d[GoalId::p_Balls]; }

}  // namespace

LevelSessionFacts LevelSessionReport::Gather() {
  // A manager that doesn't exist is skipped, leaving its part of facts as constructed, so Gather
  // also works outside a level.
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
