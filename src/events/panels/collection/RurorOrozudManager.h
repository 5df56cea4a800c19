#pragma once

#include "events/panels/collection/LadderEventManager.h"

// The weekday ladder (green pieces cleared in won levels), Monday 12:00 to Friday 12:00.
class RurorOrozudManager : public LadderEventManager<RurorOrozudManager> {
 public:
  RurorOrozudManager();
  static const LadderSetup& Setup();
};
