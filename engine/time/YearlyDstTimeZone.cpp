/*
 * Compares an instant with the two yearly bounds from the derived class and adds the shift between
 * them.
 */
#include "engine/time/YearlyDstTimeZone.h"

#include <utility>

namespace engine {

YearlyDstTimeZone::YearlyDstTimeZone(int standardOffsetMinutes, std::string_view zoneClass, std::string ruleName)
    : standard_(CheckedOffset(standardOffsetMinutes, zoneClass)), ruleName_(std::move(ruleName)) {}

TimeSpan YearlyDstTimeZone::OffsetAt(DateTime utc) const {
  return IsDaylightSavingTime(utc) ? standard_ + kDstShift : standard_;
}

bool YearlyDstTimeZone::IsDaylightSavingTime(DateTime utc) const {
  const int year = utc.Year();
  // The start belongs to daylight time and the end does not, so at the end instant the standard
  // offset already applies.
  return utc >= DstStart(year) && utc < DstEnd(year);
}

}  // namespace engine
