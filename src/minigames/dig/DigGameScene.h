#pragma once

#include <array>

#include "engine/math/Color.h"

class MiniGameState;

// The digging scene "MiniGame2": the session, the goals and their feedback, the 2D physics the
// balls fall in, the finger's digging brush, the level's HUD on the level scene's in-level UI
// (colour goals, star counter), the skip button, the rating pop-up and the first-time tutorial.
// The goals load the level template (ground, balls, obstacles, walls) when the scene starts.
class DigGameScene {
 public:
  static constexpr const char* kTutorial = "DigTutorialPopup";
  static constexpr const char* kGoalStrip = "DigGoals";
  static constexpr const char* kRateButton = "RateLevelButton";
  static constexpr const char* kRatePopup = "RateLevelPopup";
  static constexpr const char* kLikeButton = "LikeButton";
  static constexpr const char* kDislikeButton = "DislikeButton";
  // The balls' colours in the order of the tags "Color1".."Color5", and the ground's.
  static constexpr std::array<engine::Color, 5> kBallColors = {engine::Color{0.90f, 0.22f, 0.21f, 1},
                                                               {0.20f, 0.45f, 0.90f, 1},
                                                               {0.30f, 0.75f, 0.32f, 1},
                                                               {0.98f, 0.82f, 0.15f, 1},
                                                               {0.60f, 0.30f, 0.80f, 1}};
  static constexpr engine::Color kGroundColor{0.55f, 0.38f, 0.22f, 1};

  static MiniGameState* Build();
};
