#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The look of one flying piece: its picture, a glow in its colour, the particles while it flies
// and at its arrival, and a speed trail: a straight line behind it, `speed` frame-steps long.
class DooberView : public engine::Component {
 public:
  static constexpr size_t kTrailPoints = 4;
  static constexpr float kTrailAlpha = 0.7f;

  engine::Ref<engine::Image> dooberImage, glow;
  engine::Ref<engine::GameObject> pSystemLoop, pSystemFinal, pSystemFinal2, pSystemFinal3;
  // The trail's points from the piece backwards; the first is the piece itself.
  std::vector<engine::Vector3> trail = std::vector<engine::Vector3>(kTrailPoints);
  engine::Color trailColor{1, 1, 1, kTrailAlpha};
  float speed = 5;
  engine::Vector3 lastFramePos;

  void SetVfxColors(engine::Color col);
  void SetSprite(const std::string& sprite);
  void PlayFinalImpactVFX();

 protected:
  void Awake() override;
  void Update() override;
};
