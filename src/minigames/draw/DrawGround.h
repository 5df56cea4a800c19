#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class BallDraw;
class ObstacleDraw;
class RuntimeCircleClipper;

// The drawing game's input: a touch on a ball starts a stroke of its colour on that colour's
// pen, a release or a touch elsewhere stops the pens. Keeps the connections per colour that the
// goal test compares with the level's goals, and shows the error cross of a failed stroke.
class DrawGround : public SingletonMB<DrawGround> {
 public:
  static constexpr int kColors = 5;
  static constexpr float kBallPulse = 1.3f;

  engine::Camera* mainCamera = nullptr;
  engine::TouchPhase touchPhase = engine::TouchPhase::Canceled;
  std::array<engine::Ref<RuntimeCircleClipper>, kColors> DrawColors;
  std::array<int, kColors> ColorConnect{};
  engine::Ref<engine::GameObject> errorX;
  int ConnectNumber = 0;
  engine::Ref<BallDraw> loadingBall;
  engine::Ref<engine::GameObject> tutorial;  // while it is up no stroke starts
  // What the pens can touch, as the level's objects start.
  std::vector<engine::Ref<BallDraw>> balls;
  std::vector<engine::Ref<ObstacleDraw>> obstacles;

  // "Color1".."Color5" -> 1..5; anything else 0.
  static int ColorOfTag(const std::string& tag);
  // Whether the primary pointer was let go in this frame (mouse button or touch 0).
  static bool PointerReleased();

  void StartDrawing(int color, engine::GameObject* ball);
  void StopDrawing();
  // One move spent, then the goal test.
  void MoveDone();
  // The error cross at a point, and its move.
  void ShowErrorAt(engine::Vector3 Pos);
  // The ball object's shake, then its swell, when a stroke starts or ends on it.
  static void PulseBall(engine::GameObject* ball);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // A pop-up over the ground (the tutorial, a menu of the level) takes the touches.
  bool Blocked() const;
};
