/*
 * Counts pulses in one process-wide counter, reached through Count, which zeroes it whenever the
 * session reports a new beginning.
 */
#include "engine/present/device/Haptics.h"

#include "engine/present/AppSession.h"

namespace engine {
namespace {
int& Count() {
  static AppSession session;
  static int count = 0;
  if (session.Begin()) count = 0;
  return count;
}
}  // namespace

void Haptics::Pulse() { ++Count(); }
int Haptics::PulseCount() { return Count(); }
void Haptics::Reset() { Count() = 0; }

}  // namespace engine
