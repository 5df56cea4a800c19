#pragma once

#include <array>
#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class DigLevel;
class MiniGameState;
class RuntimeCircleDig;

// The digging level's choice from the count of digging levels won (and the count after a win),
// the template it loads, the balls each colour still has to connect and the goal test.
class DigGameGoal : public SingletonMB<DigGameGoal> {
 public:
  static constexpr const char* kDigLevelNumber = "DigLevelNumber";
  static constexpr const char* kTemplatePrefix = "MiniGame2/Level_";
  static constexpr int kTemplates = 20;
  static constexpr int maxLevels = kTemplates;
  static constexpr int kColors = 5;
  static constexpr int kFirstRandom = 2;  // a random template is one of 2..20
  static constexpr int kCycleStart = 10;  // where the count goes on after the twentieth

  // The template for the count n: n + 1, or 0 (one drawn at random from 2 to 20) from 20 on.
  static int ChooseLevel(int n);
  // A template drawn for the choice (the random one when ChooseLevel says 0).
  static int Draw(int choice);
  // The count after a win at n.
  static int CounterAfterWin(int n);
  // "Color1".."Color5" -> 1..5; anything else 0.
  static int ColorOfTag(const std::string& tag);

  int stars = 0;
  engine::Ref<MiniGameState> gs;
  engine::Ref<DigLevel> levelData;
  // Per colour: the goal's slot, its done mark and its pending mark.
  std::array<engine::Ref<engine::GameObject>, kColors> colorsGoal, colorsGoalR, colorsGoalX;
  std::array<int, kColors> ColorConnect{};
  // The finger's brush, pointed at the level's ground once it is loaded.
  engine::Ref<RuntimeCircleDig> brush;

  // The goal test: every colour below 1 completes the level. It never reports a loss.
  void LookForData();
  // "DigLevelNumber" moves on as after a win.
  static void AddLevel();

 protected:
  void Start() override;
};
