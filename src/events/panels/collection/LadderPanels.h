#pragma once

#include "menu/MenuEvents.h"

class RurorOrozudManager;
class VovoriVizaManager;

// The two reward ladders' parts of the menu: for each, its manager, the HUD widget (top
// column) with its slider, the start panel, the progress panel with its column of steps, and
// for the weekday ladder the falling green balls behind its panels.
class LadderPanels {
 public:
  static RurorOrozudManager* BuildRurorOrozud(const MenuEvents::Places& places);
  static VovoriVizaManager* BuildVovoriViza(const MenuEvents::Places& places);
  // The saga bot's way past a ladder's panels: closes what shows.
  static bool DismissRurorOrozud();
  static bool DismissVovoriViza();
};
