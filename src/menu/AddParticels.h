#pragma once

#include <string>

#include "engine/core/Component.h"

// A particle burst at start: a copy of the template at this object's place, outside any
// parent, removed after 2 s.
class AddParticels : public engine::Component {
 public:
  static constexpr double kLifetime = 2.0;

  std::string particelPref;  // the particle template

 protected:
  void Start() override;
};
