#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "level/LevelData.h"
#include "level/LevelInfo.h"

// The level's goal manager: the chosen definition, the running counters and the on-board
// counts the board keeps for its spawn caps. (The least the board needs; the level session
// brings the goal panel, the level choice and the win-streak raise.)
class LevelGoal : public SingletonMB<LevelGoal> {
 public:
  LevelInfo levelInfo;
  LevelData levelData;
  int levelNumber = 0;
  int movesUsed = 0;
  int boosters_used = 0;
  int bombs_used = 0;
  int rockets_used = 0;
  int shuffles_used = 0;
  int specialItemsOnBoard = 0;
  int jokersOnBoard = 0;
  int chicksOnBoard = 0;
  int chicksDullOnBoard = 0;
  int hexaOnBoard = 0;
  int pairsOnBoard = 0;
  int bugsOnBoard = 0;
  int gemsOnBoard = 0;
  int owlsOnBoard = 0;
  int bullsOnBoard = 0;
  bool stopDynamicD = false;
  bool OnlyGoals = false;
  std::string category = "normal";

  // Takes the definition and copies its moves and goals into the counters.
  void SetLevel(const LevelInfo& info);
  // Recounts the board-counted goals (clouds, dry cells, grass) and closes every counter below 1.
  void UpdateGoaldsText(bool first);
  int GetGoalsSum() const;
  bool IsFinishAllGoals() const { return GetGoalsSum() == 0; }
};
