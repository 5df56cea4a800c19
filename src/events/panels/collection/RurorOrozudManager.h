#pragma once

#include "events/panels/collection/LadderEventManager.h"

// The weekday ladder (green pieces cleared in won levels), Monday 12:00 to Friday 12:00.
class RurorOrozudManager : public LadderEventManager<RurorOrozudManager> {
 public:
  RurorOrozudManager();
  static const LadderSetup& Setup();
#ifdef ORBILUNE_DEBUG_BUILD
  // Developer control: 20 green pieces earned, applied at once.
  void DebugAddGreenBalls() { DebugAdd(); }
#endif
};
