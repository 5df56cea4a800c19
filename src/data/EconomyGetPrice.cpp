/*
 * Puts a configured price into the text widget beside it; the price is read once at start, so a
 * later configuration change does not reach the label.
 */
#include "data/EconomyGetPrice.h"

#include <string>

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"

void EconomyGetPrice::Start() {
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warning("EconomyGetPrice on " + gameObject()->name() + ": no text to show the price in");
    return;
  }
  if (value == 3) text->SetText(std::to_string(ABTestManager::EconomyConfig.Booster));
  if (value == 4) text->SetText(std::to_string(ABTestManager::EconomyConfig.Lives));
}
