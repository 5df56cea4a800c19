/*
 * Answers offset queries from one value that is range-checked once, at construction.
 */
#pragma once

#include "engine/time/TimeZone.h"

namespace engine {

// A zone that never changes its offset.
class FixedOffsetTimeZone : public TimeZone {
 public:
  explicit FixedOffsetTimeZone(int offsetMinutes) : offset_(CheckedOffset(offsetMinutes, "FixedOffsetTimeZone")) {}

  TimeSpan OffsetAt(DateTime) const override { return offset_; }
  // Overrides the base class search, which would probe OffsetAt on both sides of the time only to
  // find equal offsets.
  TimeSpan OffsetForLocal(DateTime) const override { return offset_; }
  bool IsDaylightSavingTime(DateTime) const override { return false; }
  std::string Name() const override { return OffsetName(offset_); }

 private:
  TimeSpan offset_;
};

}  // namespace engine
