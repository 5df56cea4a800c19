/*
 * Fits the camera to the board and colours the background. SetupCamera records the grid and screen
 * size, then either grows an orthographic view until the pieces fit or sets the camera's distance
 * from the origin. LateUpdate repeats this when the screen no longer matches the recorded size.
 * The orthographic fit measures the pieces themselves, so they must be in place first.
 */
#include "board/CameraSetup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "board/BallManager.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace {

// Every piece of the board projects inside the framed part of the screen.
bool AllInside(const GameBoardManager& board, const engine::Camera& camera, float maxX, float maxY) {
  // Once one piece is outside, the remaining visits return at once. Empty slots are skipped, so a
  // board without pieces counts as inside.
  bool inside = true;
  board.BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& ref) {
    const BallManager* piece = ref.Get();
    if (!inside || !piece) return;
    engine::Vector3 p = camera.WorldToScreenPoint(piece->transform().position());
    inside = p.x > 0 && p.x < maxX && p.y > 0 && p.y < maxY;
  });
  return inside;
}

// In C++ -1 % 5 is -1; the extra n turns it into 4. n must be above 0.
int PositiveMod(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

void CameraSetup::SetupCamera(int x, int z) {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Error("CameraSetup needs a camera on its object");
    return;
  }
  framed_ = true;
  gridX_ = x;
  gridZ_ = z;
  framedWidth_ = engine::Screen::width();
  framedHeight_ = engine::Screen::height();
  engine::Vector3 p = transform().position();
  float length = p.Magnitude();
  // Unit vector from the camera to the origin, so that only the distance changes below. A camera
  // at the origin gets zero and stays there.
  engine::Vector3 u = length > 1e-5f ? p * (-1 / length) : engine::Vector3::Zero();
  if (ABTestManager::DotsConfig.DotsLevels) {
    camera->orthographic = true;
    camera->fieldOfView = 7;
    // A new screen shape may need a smaller view than the last one: fit again from the start.
    if (startSize_ < 0) startSize_ = camera->orthographicSize;
    camera->orthographicSize = startSize_;
    SetUpDotsCam(x, z, camera);
  } else {
    float halfFov = camera->fieldOfView * std::numbers::pi_v<float> / 360.f;
    // The larger side counts from 5 up: a 7 by 9 grid gives 20 + 6 * 4 = 44.
    float byGrid = 20.f + 6.f * static_cast<float>(std::max(std::max(x, z) - 5, 0));
    // The distance at which the view is 7 units wide; a narrower screen needs a larger one.
    float byScreen = (7.f / camera->aspect()) * 0.5f / std::tan(halfFov);
    transform().SetPosition(u * (-std::max(byGrid, byScreen)));
  }
  LoadBGColor();
}

int CameraSetup::SetUpDotsCam(int /*x*/, int /*z*/, engine::Camera* camera) {
  GameBoardManager* board = GameBoardManager::Instance();
  if (!camera || !board) return 0;
  // Leaves a margin at the right and top: a 1150 by 1450 screen is framed as 1000 by 1000.
  float maxX = static_cast<float>(engine::Screen::width()) / 1.15f;
  float maxY = static_cast<float>(engine::Screen::height()) / 1.45f;
  // With no area no piece could ever be inside, and the loop would use up all its steps.
  if (maxX <= 0 || maxY <= 0) {
    engine::Log::Warning("No screen to frame the board on");
    return 0;
  }
  int steps = 0;
  while (!AllInside(*board, *camera, maxX, maxY)) {
    if (steps == kMaxFitSteps) {
      engine::Log::Warning("The board camera could not frame every piece; kept size " +
                           std::to_string(camera->orthographicSize));
      break;
    }
    camera->orthographicSize += kFitStep;
    ++steps;
  }
  return steps;
}

void CameraSetup::LateUpdate() {
  if (!framed_ || (engine::Screen::width() == framedWidth_ && engine::Screen::height() == framedHeight_)) return;
  SetupCamera(gridX_, gridZ_);
}

void CameraSetup::LoadBGColor() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  // The framing runs after the effects applied dark mode; it must not bring the light colour back.
  if (GameBoardEffects::IsDarkMode()) {
    camera->backgroundColor = GameBoardEffects::kDarkBackground;
    return;
  }
  // Also keeps BackgroundIndex from dividing by a palette size of 0.
  if (colors.empty()) return;
  const auto* data = DataManager::Get<Game::Scripts::Data::GameData>();
  int dots = data ? data->DotsLevels : 0;
  int level = data ? data->Level : 0;
  int index = BackgroundIndex(dots, level, ABTestManager::DotsConfig.MaxLevels, static_cast<int>(colors.size()));
  camera->backgroundColor = colors[static_cast<size_t>(index)];
}

int CameraSetup::BackgroundIndex(int dotsLevels, int level, int maxLevels, int paletteSize) {
  int last = paletteSize - 1;
  // With 6 colours, 9 levels won give the last entry, 5; 10 give 25 / 25 = 1, and 35 give 2.
  if (dotsLevels < maxLevels) return dotsLevels + 1 <= 10 ? last : PositiveMod((dotsLevels + 15) / 25, paletteSize);
  // Level 111 still gives the last entry; 112 gives 32 / 31 = 1, and the entry moves on every 31
  // levels.
  return level + 1 <= 112 ? last : PositiveMod((level - 80) / 31, paletteSize);
}
