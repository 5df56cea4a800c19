#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The wheel's ring of lights: cycles its frames every kFrameTime while the wheel turns; frame 0
// is the resting look.
class LightsCompositionController : public engine::Component {
 public:
  static constexpr double kFrameTime = 0.25;

  engine::Ref<engine::Image> Image;
  int FrameIndex = 0;
  std::vector<std::string> LightsCompositions;

  void StartLightsComposition();
  void StopLightsComposition();

 private:
  engine::Image* Shown();
  void ShowFrame(int frame);
};
