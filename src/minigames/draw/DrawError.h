#pragma once

#include "engine/core/Component.h"

// The red-cross template: registers itself with the drawing ground when the scene starts.
class DrawError : public engine::Component {
 public:
  bool isSetAtStart = true;

 protected:
  void Start() override;
};
