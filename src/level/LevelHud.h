#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GameBoardEffects;
class GameMenuManager;
class GameStateManager;
class LevelGoal;
class RefGOManager;

// The level's heads-up display on its own canvas: the level number, the moves left, one slot
// per goal (icon, count, done mark), the chain meter, the star counter, and the templates of the
// floating labels. Hands its widgets to the goal manager, the menu, the board's effects and the
// star flights.
class LevelHud : public engine::Component {
 public:
  static constexpr const char* kCanvas = "LevelCanvas";
  static constexpr const char* kLevelText = "LevelCanvas/TopBar/LevelText";
  static constexpr const char* kMovesText = "LevelCanvas/TopBar/MovesText";
  static constexpr const char* kGoalRow = "LevelCanvas/TopBar/Goals";
  static constexpr float kTopBarHeight = 300;

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> starIcon;

  // Builds the canvas and wires it into the managers of the scene.
  static LevelHud* Build(LevelGoal* goal, GameMenuManager* menu, RefGOManager* refs, GameStateManager* state = nullptr);
  // The sprite name of goal slot i (in the order of the goal counters); its colour word is the
  // colour the window draws.
  static std::string GoalSprite(size_t i);

 protected:
  void Start() override;
};
