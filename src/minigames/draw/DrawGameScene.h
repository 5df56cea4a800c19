#pragma once

namespace engine {
class GameObject;
}
class DrawGameState;

// The drawing scene "DrawGame": the session and its goals, the drawing ground with one pen and
// one paint layer per colour, the level's HUD (moves, colour goals, star counter) on the level
// scene's in-level UI, the skip button and the first-time tutorial. The level template is
// loaded by the goals when the scene starts. The scene's fader comes from the caller.
class DrawGameScene {
 public:
  static constexpr const char* kSkipButton = "DrawSkipButton";
  static constexpr const char* kTutorial = "DrawTutorial";
  static constexpr const char* kTutorialButton = "DrawTutorialOk";
  static constexpr const char* kGoalStrip = "DrawGoals";
  static constexpr float kHalfArea = 4.5f;  // the drawing area, in world units either side of 0
  static constexpr float kCameraSize = 9.0f;

  static DrawGameState* Build();
  // Points the level scene's shared UI at the drawing session (once, with the scenes).
  static void Listen();
};
