#pragma once

#include <array>

#include "engine/math/Color.h"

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
  static constexpr const char* kTutorial = "DrawTutorial";
  static constexpr const char* kGoalStrip = "DrawGoals";
  static constexpr float kHalfArea = 4.5f;  // the drawing area, in world units either side of 0
  // The colours of the five pens and their paint, in the order of the tags "Color1".."Color5".
  static constexpr std::array<engine::Color, 5> kPenColors = {engine::Color{0.90f, 0.22f, 0.21f, 1},
                                                              {0.20f, 0.45f, 0.90f, 1},
                                                              {0.30f, 0.75f, 0.32f, 1},
                                                              {0.98f, 0.82f, 0.15f, 1},
                                                              {0.60f, 0.30f, 0.80f, 1}};

  static DrawGameState* Build();
};
