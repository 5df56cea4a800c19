#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/present/anim/Material.h"
#include "engine/present/tween/Tween.h"
#include "minigames/terrain/TouchBrush.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The drawing game's pen: paints its stroke between Draw and StopDraw, held inside the drawing
// area, its object (and collider) following the finger, throwing rock debris when asked to.
class RuntimeCircleClipper : public TouchBrush {
 public:
  static constexpr float kHold = 0.45f;

  engine::Material terrainMat;
  bool CanDraw = false;
  engine::Transform* Ground = nullptr;
  engine::GameObject* startBall = nullptr;
  bool ErrorDraw = false;
  engine::Color color = engine::Color::White();
  int ballID = 0;
  engine::GameObject* handEffect = nullptr;
  bool limitDig = true;
  bool digEff = false;

  void Draw(int id);
  void StopDraw();
  void AddRock();
  // A world point kept within the drawing area's local +-0.45 on x and y.
  engine::Vector3 Hold(engine::Vector3 world) const;

 protected:
  void Update() override;

 private:
  engine::TweenHandle away_;
};
