/*
 * Schedules a single height change after start and applies it to the layout element on the same
 * object.
 */
#include "shop/LayoutElementWH.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/LayoutElement.h"

namespace {
constexpr engine::LogTag kLogTag{"Shop"};
}  // namespace

void LayoutElementWH::Start() { engine::Scheduler::After(kDelay, [this] { Apply(); }, this); }

void LayoutElementWH::Apply() {
  auto* element = GetComponent<engine::LayoutElement>();
  // Without the element there is nothing to hold the height, so a warning is logged and the layout
  // stays as it was.
  if (!element) {
    engine::Log::Warning(kLogTag, gameObject()->name() + " has no layout element; its height of " +
                                      std::to_string(fixH) + " is not set");
    return;
  }
  element->SetPreferredHeight(static_cast<float>(fixH));
}
