#pragma once

#include "events/panels/collection/LadderEventManager.h"

// The weekend ladder (rockets triggered in won levels), Friday 12:00 to Monday 12:00.
class VovoriVizaManager : public LadderEventManager<VovoriVizaManager> {
 public:
  VovoriVizaManager();
  static const LadderSetup& Setup();
#ifdef ORBILUNE_DEBUG_BUILD
  // Developer control: 5 rockets earned, applied at once.
  void DebugAddRockets() { DebugAdd(); }
#endif
};
