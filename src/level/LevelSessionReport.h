#pragma once

#include "core/LevelSessionFacts.h"

// The level session's side of the level reports: gathers what the analytics reporter reads.
class LevelSessionReport {
 public:
  static LevelSessionFacts Gather();
  // Points the analytics reporter at Gather.
  static void Listen();
};
