/*
 * SetOption flips the stored value and LoadValues redraws every button from the preferences, so no
 * second copy can drift; an option never set reads as off.
 */
#include "menu/CPIBanner.h"

#include "engine/present/ui/Image.h"
#include "engine/storage/Prefs.h"

bool CPIBanner::IsOn(int v) { return engine::Prefs::GetInt(OptionKey(v), 0) != 0; }

void CPIBanner::LoadValues() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    buttons[i]->SetSprite(IsOn(static_cast<int>(i)) ? onSprite : offSprite);
  }
}

void CPIBanner::SetOption(int v) {
  const std::string key = OptionKey(v);
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) == 0 ? 1 : 0);
  LoadValues();
}
