#pragma once

#include "core/SingletonMB.h"

// The digging level's choice from the count of digging levels won, and the count after a win.
// (The goals, the template loading and the goal test come with the digging scene.)
class DigGameGoal : public SingletonMB<DigGameGoal> {
 public:
  static constexpr const char* kDigLevelNumber = "DigLevelNumber";
  static constexpr const char* kTemplatePrefix = "MiniGame2/Level_";
  static constexpr int kTemplates = 20;
  static constexpr int kFirstRandom = 2;  // a random template is one of 2..20
  static constexpr int kCycleStart = 10;  // where the count goes on after the twentieth

  // The template for the count n: n + 1, or 0 (one drawn at random from 2 to 20) from 20 on.
  static int ChooseLevel(int n);
  // A template drawn for the choice (the random one when ChooseLevel says 0).
  static int Draw(int choice);
  // The count after a win at n.
  static int CounterAfterWin(int n);
};
