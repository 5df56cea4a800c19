#pragma once

#include "menu/MenuEvents.h"

class SpaceMissionManager;

// The space mission race's parts of the menu: the manager, its HUD indicator (left column),
// the start, progress and info panels, the chest bubble, the floating icon and the cloud.
class SpaceMissionPanels {
 public:
  static constexpr const char* kName = "SpaceMission";
  static SpaceMissionManager* Build(const MenuEvents::Places& places);
  // The saga bot's way past the race's panels: claims a won phase or closes what shows.
  static bool Dismiss();
};
