/*
 * Counts time up to a random wait; time beyond the wait is dropped at the restart.
 */
#include "elements/IdleClock.h"

#include "engine/util/Random.h"

void IdleClock::Restart() {
  idleTimer = 0;
  idleTime = engine::Random::Range(3.f, 7.f);
}

bool IdleClock::Advance(float dt) {
  idleTimer += dt;
  if (idleTimer <= idleTime) return false;
  Restart();
  return true;
}
