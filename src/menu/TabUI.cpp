/*
 * Recolours the buttons and switches the panels to one tab; a number lacking a button or panel
 * entry changes nothing.
 */
#include "menu/TabUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Image.h"

namespace {
constexpr engine::LogTag kLogTag{"TabUI"};
}  // namespace

void TabUI::ActiveTab(int value) {
  if (value < 1 || value > static_cast<int>(buttonsImage.size()) || value > static_cast<int>(tabs.size())) {
    engine::Log::Warning(kLogTag, "no tab " + std::to_string(value));
    return;
  }
  for (auto& image : buttonsImage) {
    if (image) image->SetColor(kIdle);
  }
  // Tabs count from 1 and the vectors from 0: tab 3 is entry 2.
  if (buttonsImage[value - 1]) buttonsImage[value - 1]->SetColor(kChosen);
  for (auto& tab : tabs) {
    if (tab) tab->SetActive(false);
  }
  if (tabs[value - 1]) tabs[value - 1]->SetActive(true);
  active_ = value;
}
