#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/present/ui/PointerHandlers.h"

namespace Tessarine::UIFramework {

// The tinted cover under a pop-up layer's top pop-up: catches every pointer that misses the
// pop-up and reports a press on it.
class PopupBackgroundBlocker : public engine::Component, public engine::IPointerDownHandler {
 public:
  std::vector<std::function<void()>> OnBackgroundBlockerClick;

  // Stretches over parent and shows color.
  void Init(engine::GameObject* parent, engine::Color color);
  void OnPointerDown(const engine::PointerEventData& e) override;
};

}  // namespace Tessarine::UIFramework
