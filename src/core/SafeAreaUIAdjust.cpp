/*
 * Checks the screen once, at start, and shifts the widget by a fixed amount whatever the notch's
 * height; later screen changes are not followed.
 */
#include "core/SafeAreaUIAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/RectTransform.h"

void SafeAreaUIAdjust::Start() {
  if (engine::Screen::safeArea().height >= static_cast<float>(engine::Screen::height())) return;
  auto* widget = GetComponent<engine::RectTransform>();
  if (!widget) {
    engine::Log::Warning("SafeAreaUIAdjust on '" + gameObject()->name() + "' has no widget to move");
    return;
  }
  // Relative to the widget's current position, so a second run would shift it again.
  widget->SetAnchoredPosition(widget->anchoredPosition() - engine::Vector2(0, kNotchOffset));
}
