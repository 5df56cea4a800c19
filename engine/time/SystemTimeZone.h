#pragma once

#include "engine/time/TimeZone.h"

namespace engine {

// The device's own zone, as the C library sees it (TZ, /etc/localtime).
class SystemTimeZone : public TimeZone {
 public:
  TimeSpan OffsetAt(DateTime utc) const override;
  bool IsDaylightSavingTime(DateTime utc) const override;
  std::string Name() const override;
};

}  // namespace engine
