#pragma once

#include <string>

#include "engine/time/TimeSpan.h"

// The short countdown texts of every timer in the game. Each rule reads the span's components
// (days, hours, minutes, seconds), not its totals; negative spans are not expected.
class TimerUtils {
 public:
  // "{0}d {1}h", "{0}h {1}m", "{0}m {1}s" or "{0}s" with two-digit smaller fields; a whole number
  // of days or hours uses the translated "Days" or "Hours" format instead.
  static std::string GetTimerString(engine::TimeSpan t);
  // The same without translations and with fewer leading zeros ("2d", "3h 07m", "5m", "07s").
  static std::string GetTimerStringSmallOnly(engine::TimeSpan t);
  // The number with a "0" in front when it is 9 or less.
  static std::string AdjustTimerField(int Value);
  // The number as it is.
  static std::string AdjustTimerFieldSmall(int Value);

 private:
  // The translation of `key` used as a format with {0} = value; `plain` when the translated
  // text is not a format holding {0} (logged).
  // `count` >= 0 picks the plural form for that many (see Localization::GetPluralTranslation).
  static std::string Translated(const std::string& key, const std::string& value, const std::string& plain,
                                int count = -1);
};
