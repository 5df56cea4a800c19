/*
 * Looks a key up in the current localisation and writes the result into the text component on the
 * same object, with the text as built to fall back on.
 */
#include "core/Translator.h"

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"

void Translator::Refresh() {
  if (!enabled() || key.empty()) return;
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warning("Translator \"" + key + "\" on " + gameObject()->name() + ": no text to translate");
    return;
  }
  // A missing key shows as the key itself coming back, so a translation identical to its key also
  // gives way to the fallback.
  std::string translated = Localization::GetTranslation(key, fallback.empty());
  text->SetText(translated == key && !fallback.empty() ? fallback : std::move(translated));
}

Translator* Translator::Attach(engine::Text* text, const std::string& key) {
  if (!text) return nullptr;
  auto* translator = text->gameObject()->AddComponent<Translator>();
  translator->key = key;
  // Must be read before Refresh, which overwrites the widget's text.
  translator->fallback = text->text();
  translator->Refresh();
  return translator;
}
