#pragma once

// The vovori viza's entry (rockets triggered) that the level scene writes; applied in the menu.
class VovoriVizaUtils {
 public:
  static constexpr const char* kAccumulatedProgress = "ROCKET_RUSH_ACCUMULATED_PROGRESS";
  // Overwrites the entry with n.
  static void SetAccumulatedProgress(int n);
};
