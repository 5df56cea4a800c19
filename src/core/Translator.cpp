#include "core/Translator.h"

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Text.h"

void Translator::Refresh() {
  if (!enabled() || key.empty()) return;
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) return;
  text->SetText(Localization::GetTranslation(key));
}
