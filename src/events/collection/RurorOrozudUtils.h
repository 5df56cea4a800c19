#pragma once

#include "engine/core/ProcessContext.h"
#include "events/collection/LadderStore.h"

// The ruror orozud ladder's store: the weekday ladder (25 steps) climbed with the green pieces
// cleared in won levels. The board reads IsWeekday and IsCompleted(0) to know whether to count;
// the level session writes what a won level earned, which the menu applies.
class RurorOrozudUtils : public LadderStore<RurorOrozudUtils> {
 public:
  static constexpr const char* GREEN_GALORE_PROGRESS = "GREEN_GALORE_PROGRESS";
  static constexpr const char* GREEN_GALORE_ACCUMULATED_PROGRESS = "GREEN_GALORE_ACCUMULATED_PROGRESS";
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0.5f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.5f;

  // True while the event runs; false in each run until the event's menu component sets it.
  static inline engine::ProcessStatic<bool> IsWeekday{false};

  static const LadderProgress& Ladder();
};
