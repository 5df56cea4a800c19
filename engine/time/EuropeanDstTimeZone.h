#pragma once

#include "engine/time/YearlyDstTimeZone.h"

namespace engine {

// European rule: one hour ahead from the last Sunday of March 01:00 UTC to the last Sunday of
// October 01:00 UTC. Paris is EuropeanDstTimeZone(60).
class EuropeanDstTimeZone : public YearlyDstTimeZone {
 public:
  explicit EuropeanDstTimeZone(int standardOffsetMinutes)
      : YearlyDstTimeZone(standardOffsetMinutes, "EuropeanDstTimeZone", "EU") {}

 protected:
  DateTime DstStart(int year) const override;
  DateTime DstEnd(int year) const override;
};

}  // namespace engine
