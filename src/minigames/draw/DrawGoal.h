#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DrawGameState;
class DrawLevelsGoal;

// The drawing level's choice, goals, moves and stars: picks the template from the count of
// drawing levels won, loads it turned, and tests the goals.
class DrawGoal : public SingletonMB<DrawGoal> {
 public:
  static constexpr const char* kDrawLevelNumber = "DrawLevelNumber";
  static constexpr const char* kTemplatePrefix = "Draw/Level_";
  static constexpr int kTemplates = 20;
  static constexpr int kColors = 5;

  // Template and angle for the drawing level n ("DrawLevelNumber" + 1); template 0 stands for
  // one drawn at random.
  struct Choice {
    int index = 0;
    float angle = 0;
  };
  static Choice ChooseLevel(int n);

  int stars = 0;
  engine::Ref<DrawGameState> gs;
  engine::Ref<DrawLevelsGoal> levelData;
  engine::Ref<engine::Text> movesText;
  std::array<engine::Ref<engine::GameObject>, kColors> colorsGoal, colorsGoalR, colorsGoalX;
  std::array<bool, kColors> starsColors{};
  std::vector<engine::Ref<engine::Image>> goalImages;
  std::string newSprite;
  int chosenIndex = 0;  // the template loaded

  // The goal test: every colour connected wins; no moves left (0 or fewer) loses.
  void LookForData();
  void LessMoves();
  void AddMoves(int moves);
  int Moves() const;

 protected:
  void Start() override;

 private:
  void ShowMoves();
};
