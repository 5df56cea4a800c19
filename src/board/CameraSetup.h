#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Camera.h"

// Frames the board on the board camera once it is built, again whenever the screen changes
// size, and picks the camera's background colour from the player's progress.
class CameraSetup : public engine::Component {
 public:
  // Background palette (at least one entry).
  std::vector<engine::Color> colors;
  engine::Ref<engine::Camera> WaterCam;

  // Orthographic refits before the fitting gives up on a view that can never hold the board.
  static constexpr int kMaxFitSteps = 2000;
  static constexpr float kFitStep = 0.2f;

  // x, z: the grid width and height.
  void SetupCamera(int x, int z);
  // Grows the orthographic size until every piece lies inside the framed part of the screen.
  // Returns the number of refit steps taken.
  int SetUpDotsCam(int x, int z, engine::Camera* camera);
  void LoadBGColor();
  // Palette entry for the player's progress (main-track levels won, saga level).
  static int BackgroundIndex(int dotsLevels, int level, int maxLevels, int paletteSize);

 protected:
  void LateUpdate() override;

 private:
  // The grid and screen of the last framing; the orthographic size it started from.
  int gridX_ = 0, gridZ_ = 0;
  bool framed_ = false;
  int framedWidth_ = 0, framedHeight_ = 0;
  float startSize_ = -1;
};
