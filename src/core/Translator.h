#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// Writes the translation of `key` into the text widget it sits on, when it starts and when the
// language changes. Switched off, it leaves the widget's own text alone. A key that no table
// has (or a scene without localisation) shows `fallback`, the text as it was built, when set.
class Translator : public engine::Component {
 public:
  std::string key;
  std::string fallback;

  // The text in the current language from now on, written at once.
  static Translator* Attach(engine::Text* text, const std::string& key);

  void Refresh();

 protected:
  void Start() override { Refresh(); }
};
