#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class GameMenuManager;
class LevelHud;
class MiniGameTutorial;

// What the two mini-game scenes build alike around their sessions: the camera, the level
// scene's in-level UI on its own canvas (menus, end-game pop-up, level-won screen, star
// counter), the skip button and the first-time tutorial pop-up.
class MiniGameScene {
 public:
  static constexpr float kCameraSize = 9.0f;

  struct InLevelUi {
    GameMenuManager* menu = nullptr;
    LevelHud* hud = nullptr;
  };

  static constexpr int kColors = 5;

  // The five colour goals on the top bar, in place of the board's goal row: per colour its slot
  // (with its frame), its done mark and its pending mark (both hidden).
  struct GoalStrip {
    std::array<engine::GameObject*, kColors> slot{}, done{}, pending{};
    std::vector<engine::Image*> frames;
  };
  static GoalStrip MakeGoalStrip(GameMenuManager* menu, const std::string& name);

  // Registers both games' level templates and points the level scene's shared UI at whichever
  // mini-game session is running (once, with the scenes).
  static void Listen();

  // The level classifier kept across scenes, made when the game has none yet.
  static void KeepLevelModes();
  static void MakeCamera(engine::Color background);
  static InLevelUi MakeInLevelUi();
  // The skip button on the in-level UI: a rewarded video (or a skip-it ticket) wins the level.
  static void MakeSkipButton(GameMenuManager* menu);
  // The tutorial's pop-up under the tutorial's object, hidden until the tutorial starts; its
  // button closes it. Returns the tutorial's object.
  static engine::GameObject* MakeTutorial(MiniGameTutorial* tutorial, const std::string& name, const std::string& title,
                                          std::initializer_list<const char*> lines);
  // A widget of the given box on a canvas.
  static engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                    float h);
};
