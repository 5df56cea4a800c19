#pragma once

#include <string>

#include "engine/core/Component.h"

// Writes the translation of `key` into the text widget it sits on, when it starts and when the
// language changes. Switched off, it leaves the widget's own text alone.
class Translator : public engine::Component {
 public:
  std::string key;

  void Refresh();

 protected:
  void Start() override { Refresh(); }
};
