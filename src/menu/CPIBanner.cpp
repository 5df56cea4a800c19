#include "menu/CPIBanner.h"

#include "engine/present/ui/Image.h"
#include "engine/storage/Prefs.h"

void CPIBanner::LoadValues() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    bool on = engine::Prefs::GetInt(OptionKey(static_cast<int>(i)), 0) != 0;
    buttons[i]->SetSprite(on ? onSprite : offSprite);
  }
}

void CPIBanner::SetOption(int v) {
  const std::string key = OptionKey(v);
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) == 0 ? 1 : 0);
  LoadValues();
}
