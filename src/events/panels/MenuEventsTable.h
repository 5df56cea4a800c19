#pragma once

// The live events the menu builds, one row each (see `MenuEvents`). Installed at every start.
class MenuEventsTable {
 public:
  static void Install();
};
