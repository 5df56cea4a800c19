#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/PointerHandlers.h"

namespace engine {
class ScrollRect;
}

// Hands every drag on its element on to another scroll view, so that a list nested in a page
// still lets the player drag the outer view.
class PassThroughScroll : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> yourScrollRect;
  bool passingEvent = false;

  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;
};
