#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

// The account layer's monotonic clock: a start date plus the real seconds counted since the
// application started. Until a start date is set it reads the zero date plus those seconds,
// which is all its readers need: they only compare two readings.
class GameTime {
 public:
  static engine::DateTime GetDateTime();
  static int64_t GetTimestamp();
  static int64_t ToUnixTimestampSeconds(engine::DateTime date);
  static void ResetToDevice();
  static void SetServerTime(engine::DateTime gameTime, double timeSinceStartup);

 private:
  static double SecondsSinceStartup();
  static inline engine::DateTime _gameTimeCountStart{};
  static inline double _countStartTimestamp = 0;
};
