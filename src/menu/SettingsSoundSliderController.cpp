/*
 * Writes the slider's value to the preferences before it asks for the click, and does nothing
 * while no slider is set.
 */
#include "menu/SettingsSoundSliderController.h"

#include "core/FMODAudioManager.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/storage/Prefs.h"
#include "menu/SettingsUI.h"

void SettingsSoundSliderController::OnPointerUp(const engine::PointerEventData&) {
  if (!Slider) return;
  engine::Prefs::SetFloat(SettingsUI::SOUNDS_VOLUME, Slider->value());
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayClick(0);
}
