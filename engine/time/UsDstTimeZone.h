#pragma once

#include "engine/time/YearlyDstTimeZone.h"

namespace engine {

// United States rule: one hour ahead from the second Sunday of March 02:00 standard time to the
// first Sunday of November 02:00 daylight time. New York is UsDstTimeZone(-300).
class UsDstTimeZone : public YearlyDstTimeZone {
 public:
  explicit UsDstTimeZone(int standardOffsetMinutes)
      : YearlyDstTimeZone(standardOffsetMinutes, "UsDstTimeZone", "US") {}

 protected:
  DateTime DstStart(int year) const override;
  DateTime DstEnd(int year) const override;
};

}  // namespace engine
