#pragma once

#include "engine/core/ProcessContext.h"
#include "events/collection/LadderStore.h"

// The vovori viza ladder's store: the weekend ladder (20 steps) climbed with the rockets
// triggered in won levels. The board and the rocket booster read IsWeekend and IsCompleted(0) to
// know whether to count; the level session writes what a won level earned, which the menu applies.
class VovoriVizaUtils : public LadderStore<VovoriVizaUtils> {
 public:
  static constexpr const char* ROCKET_RUSH_PROGRESS = "ROCKET_RUSH_PROGRESS";
  static constexpr const char* ROCKET_RUSH_ACCUMULATED_PROGRESS = "ROCKET_RUSH_ACCUMULATED_PROGRESS";
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0.5f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.5f;

  // True while the event runs; false in each run until the event's menu component sets it.
  static inline engine::ProcessStatic<bool> IsWeekend{false};

  static const LadderProgress& Ladder();
};
