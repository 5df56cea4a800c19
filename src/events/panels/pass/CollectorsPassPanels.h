#pragma once

#include "menu/MenuEvents.h"

class CollectorsPassManager;
class CollectorsPassRowController;
namespace engine {
class GameObject;
}

// The collectors pass's part of the menu: its manager, the indicator on the right column, the
// start, info and end pop-ups and the progress panel with its 31 rows, the chest and the bubbles.
class CollectorsPassPanels {
 public:
  static constexpr const char* kName = "CollectorsPassManager";
  static CollectorsPassManager* Build(const MenuEvents::Places& places);
  // One tier row, as the panel's list clones it.
  static CollectorsPassRowController* MakeRow(engine::GameObject* parent);
  // The saga bot's way past the pass: closes what of it shows.
  static bool Dismiss();
};
