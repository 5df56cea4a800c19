/*
 * Reads the time as a start date plus the seconds passed since the startup reading stored with it.
 * Both setters replace the two values together, because a date paired with another moment's
 * reading would shift the clock.
 */
#include "data/GameTime.h"

#include "engine/core/Time.h"
#include "engine/time/DeviceClock.h"

double GameTime::SecondsSinceStartup() { return static_cast<double>(engine::Time::UnscaledTimeNs()) * 1e-9; }

// If the start was taken at 100 s, a call at 102.5 s adds 2.5 * TicksPerSecond ticks.
engine::DateTime GameTime::GetDateTime() {
  return _gameTimeCountStart.AddTicks(
      static_cast<int64_t>((SecondsSinceStartup() - _countStartTimestamp) * engine::TimeSpan::TicksPerSecond));
}

int64_t GameTime::GetTimestamp() { return ToUnixTimestampSeconds(GetDateTime()); }

int64_t GameTime::ToUnixTimestampSeconds(engine::DateTime date) {
  return (date.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
}

void GameTime::ResetToDevice() {
  _gameTimeCountStart = engine::DeviceClock::UtcNow();
  _countStartTimestamp = SecondsSinceStartup();
}

void GameTime::SetServerTime(engine::DateTime gameTime, double timeSinceStartup) {
  _gameTimeCountStart = gameTime;
  _countStartTimestamp = timeSinceStartup;
}
