#pragma once

#include <cstdint>

#include "engine/core/Component.h"

enum class ObstacleType : int32_t { SimpleCube = 0 };

// Marks an obstacle of a drawing level (tagged "Obstacle"); a pen that touches it errs.
class ObstacleDraw : public engine::Component {
 public:
  ObstacleType _ObstacleType = ObstacleType::SimpleCube;

 protected:
  void Start() override;
};
