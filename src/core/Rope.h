#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class LineRenderer;
}

// A rope hanging from the pointer: Verlet points kept ropeSegLen apart, drawn by the line on the
// same object.
class Rope : public engine::Component {
 public:
  struct RopeSegment {
    engine::Vector2 posNow;
    engine::Vector2 posOld;
  };

  static constexpr int kConstraintPasses = 50;
  static constexpr float kGravity = -1.5f;

  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<RopeSegment> ropeSegments;
  float ropeSegLen = 0.25f;
  int segmentLength = 35;  // how many segments
  float lineWidth = 0.1f;

  // The colour at the rope's free end.
  void SetColor(engine::Color color);

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Simulate();
  void ApplyConstraint();
  void DrawRope();
  static engine::Vector2 PointerInWorld();
};
