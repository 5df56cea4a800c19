/*
 * Computes the rule's two yearly change instants directly in UTC; the standard offset plays no
 * part.
 */
#include "engine/time/EuropeanDstTimeZone.h"

namespace engine {

DateTime EuropeanDstTimeZone::DstStart(int year) const { return DateTime(year, 3, SundayOfMonth(year, 3, 0), 1); }

DateTime EuropeanDstTimeZone::DstEnd(int year) const { return DateTime(year, 10, SundayOfMonth(year, 10, 0), 1); }

}  // namespace engine
