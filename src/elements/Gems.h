#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A sponge's line pattern: its row, its column, or both.
enum class GemType { Horizontal = 0, Vertical = 1, Cross = 2 };

// One sponge: its pattern, its pictures, and whether a hit has lit it.
class Gems : public engine::Component {
 public:
  GemType type = GemType::Horizontal;
  // The pattern's mark over the sponge (a bar along its row or column, or a cross).
  engine::Ref<engine::GameObject> gemImage;
  // Shown while lit.
  engine::Ref<engine::GameObject> ignitedImageParent;
  // Hit, and fires in the next sponge phase.
  bool ignited = false;

  // Builds the mark and the lit look on the piece once; later calls only show the pattern.
  void ShowPattern();
  void ShowIgnited(bool on);
};
