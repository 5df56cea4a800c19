#pragma once

#include <optional>

#include "core/LevelMode.h"

// What the level reports read of the level session, which sits above the services: the
// session's managers as they stand when a report is made. A manager missing from the scene is
// left unset.
struct LevelSessionFacts {
  struct Goal {  // LevelGoal
    int moves = 0;      // moves left in the level definition
    int ballGoals = 0;  // ball goals still to collect
    int movesUsed = 0;
    int boostersUsed = 0;
    int bombsUsed = 0;
    int rocketsUsed = 0;
    int shufflesUsed = 0;
  };
  struct Menu {  // GameMenuManager
    int egpsUsed = 0;
    int egpsRvUsed = 0;
  };
  std::optional<Goal> goal;
  std::optional<LevelMode> mode;  // CreatRandomLevel
  std::optional<Menu> menu;
  std::optional<int> coinsUsed;   // Powerups
};
