#pragma once

// The ruror orozud's entry (green balls destroyed) that the level scene writes; applied in the menu.
class RurorOrozudUtils {
 public:
  static constexpr const char* kAccumulatedProgress = "GREEN_GALORE_ACCUMULATED_PROGRESS";
  // Overwrites the entry with n.
  static void SetAccumulatedProgress(int n);
};
