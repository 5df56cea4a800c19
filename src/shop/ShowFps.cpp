/*
 * Every update moves the smoothed time a tenth of the way to the newest frame time and writes its
 * inverse, rounded up.
 */
#include "shop/ShowFps.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Text.h"

void ShowFps::Update() {
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
  engine::Text* text = label ? label.Get() : GetComponent<engine::Text>();
  if (!text || deltaTime <= 0) return;
  text->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / deltaTime))));
}
