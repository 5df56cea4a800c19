#pragma once

#include <string>
#include <string_view>

#include "engine/time/TimeZone.h"

namespace engine {

// A zone one hour ahead of its standard offset between two instants that a rule fixes each year
// (spring to autumn, northern hemisphere style). Derived classes give the rule.
class YearlyDstTimeZone : public TimeZone {
 public:
  TimeSpan OffsetAt(DateTime utc) const override;
  bool IsDaylightSavingTime(DateTime utc) const override;
  std::string Name() const override { return OffsetName(standard_) + " " + ruleName_; }

 protected:
  YearlyDstTimeZone(int standardOffsetMinutes, std::string_view zoneClass, std::string ruleName);

  // UTC instants at which daylight time starts and ends in that year.
  virtual DateTime DstStart(int year) const = 0;
  virtual DateTime DstEnd(int year) const = 0;

  TimeSpan StandardOffset() const { return standard_; }
  static constexpr TimeSpan kDstShift{TimeSpan::TicksPerHour};

 private:
  TimeSpan standard_;
  std::string ruleName_;
};

}  // namespace engine
