#pragma once

#include "menu/MenuEvents.h"

class VuzaZidManager;

// The weekday tier event's parts of the menu: the manager, its indicator (left column), the
// start, info and progress panels with the ladder's pieces, the reward bubble, the finished
// panel and the floating icon.
class VuzaZidPanels {
 public:
  static constexpr const char* kName = "VuzaZid";
  static VuzaZidManager* Build(const MenuEvents::Places& places);
  // The saga bot's way past the event's panels: closes what shows (it never starts the event).
  static bool Dismiss();
};
