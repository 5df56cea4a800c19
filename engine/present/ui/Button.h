#pragma once

#include "engine/present/Event.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Runs the listeners when the button is operable; returns whether it did.
  bool Click();
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
