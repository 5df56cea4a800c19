#pragma once

// What paid for an item change.
enum class CurrencyUsed {
  Non = -1,
  iap = 0,
  Coin = 1,
};
