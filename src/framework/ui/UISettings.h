#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/present/ui/Canvas.h"
#include "framework/ui/LayerInfo.h"

namespace Tessarine::UIFramework {

class UIFrame;

// The frame's settings asset: how its canvas sorts and scales, the blockers' tint and the
// layers, bottom first. Held by shared pointer so the frame keeps it alive.
class UISettings : public std::enable_shared_from_this<UISettings> {
 public:
  engine::Canvas::RenderMode renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "UI";
  int orderInLayer = 10000;
  engine::Canvas::ScreenMatchMode screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
  engine::Vector2 referenceResolution{1080, 1920};
  float referencePixelsPerUnit = 100;
  engine::Color backgroundBlockerColor{0, 0, 0, 0.75f};
  std::vector<LayerInfo> layers;

  // The "[UIFrame]" object with its canvas, scaler settings and raycaster; not initialised.
  UIFrame* BuildUIFrame();
  // After an edit: a template listed twice (in any layers) keeps only its first entry.
  void OnValidate();
};

}  // namespace Tessarine::UIFramework
