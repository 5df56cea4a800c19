#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Graphic;
}  // namespace engine

// A marker riding on the moving edge of a filling progress image.
class LoadingEdge : public engine::Component {
 public:
  engine::Ref<engine::Image> targetImage;
  float Gap = 0;
  bool Y = true;  // the image fills vertically
  engine::Ref<engine::Graphic> target_outLine;
  engine::Ref<engine::Graphic> outLine;  // the marker's own outline, found when it starts

 protected:
  void Start() override;
  void Update() override;
};
