#pragma once

#include <cstdint>

// Prices and amounts in coins. (Only the fields read so far; the configuration issue brings
// the rest.)
struct EconomyConfig {
  int32_t Booster = 100;  // price of an in-level booster
  int32_t Lives = 100;    // price of refilling lives
};
