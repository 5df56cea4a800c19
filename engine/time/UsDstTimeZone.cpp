/*
 * Both changes happen at 02:00 wall time, so each subtracts the offset in force just before it.
 * New York gets 07:00 UTC in March and 06:00 UTC in November.
 */
#include "engine/time/UsDstTimeZone.h"

namespace engine {

DateTime UsDstTimeZone::DstStart(int year) const {
  return DateTime(year, 3, SundayOfMonth(year, 3, 2), 2) - StandardOffset();
}

DateTime UsDstTimeZone::DstEnd(int year) const {
  return DateTime(year, 11, SundayOfMonth(year, 11, 1), 2) - (StandardOffset() + kDstShift);
}

}  // namespace engine
