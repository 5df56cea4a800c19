/*
 * Turns a time span into a countdown text of at most two units, picked by the largest component
 * that is not zero. One variant translates whole days and hours and falls back to the plain text;
 * the other never translates.
 */
#include "data/TimerUtils.h"

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/util/TextFormat.h"

namespace {

std::string Join(const std::string& first, const char* firstUnit, const std::string& second, const char* secondUnit) {
  return first + firstUnit + " " + second + secondUnit;
}

}  // namespace

std::string TimerUtils::AdjustTimerField(int Value) { return Value <= 9 ? "0" + std::to_string(Value) : std::to_string(Value); }

std::string TimerUtils::AdjustTimerFieldSmall(int Value) { return std::to_string(Value); }

std::string TimerUtils::GetTimerString(engine::TimeSpan t) {
  const int days = t.Days(), hours = t.Hours(), minutes = t.Minutes(), seconds = t.Seconds();
  if (days > 0) {
    // Minutes and seconds are dropped: 1 day 5 hours 40 minutes gives "1d 05h".
    std::string plain = Join(std::to_string(days), "d", AdjustTimerField(hours), "h");
    // Only the day count is passed on to choose a plural form. The plain text, such as "2d 00h",
    // is the fallback.
    return hours <= 0 ? Translated("Days", std::to_string(days), plain, days) : plain;
  }
  if (hours <= 0 && minutes <= 0) return AdjustTimerField(seconds) + "s";
  if (hours <= 0) return Join(AdjustTimerField(minutes), "m", AdjustTimerField(seconds), "s");
  std::string plain = Join(AdjustTimerField(hours), "h", AdjustTimerField(minutes), "m");
  // 3 hours and 20 seconds counts as whole hours, and the format receives "03".
  return minutes <= 0 ? Translated("Hours", AdjustTimerField(hours), plain) : plain;
}

std::string TimerUtils::GetTimerStringSmallOnly(engine::TimeSpan t) {
  const int days = t.Days(), hours = t.Hours(), minutes = t.Minutes(), seconds = t.Seconds();
  if (days > 0) {
    std::string first = AdjustTimerFieldSmall(days) + "d";
    // Hours after days are not padded ("2d 5h"), unlike the minutes and seconds below.
    return hours <= 0 ? first : first + " " + AdjustTimerFieldSmall(hours) + "h";
  }
  if (hours > 0) {
    std::string first = AdjustTimerFieldSmall(hours) + "h";
    return minutes <= 0 ? first : first + " " + AdjustTimerField(minutes) + "m";
  }
  if (minutes > 0) {
    std::string first = AdjustTimerFieldSmall(minutes) + "m";
    return seconds <= 0 ? first : first + " " + AdjustTimerField(seconds) + "s";
  }
  return AdjustTimerField(seconds) + "s";
}

std::string TimerUtils::Translated(const std::string& key, const std::string& value, const std::string& plain,
                                   int count) {
  std::string format = count < 0 ? Localization::GetTranslation(key) : Localization::GetPluralTranslation(key, count);
  // The check comes first because the result of Format is dereferenced without a test.
  if (engine::TextFormat::Uses(format, 0, 1)) return *engine::TextFormat::Format(format, {value});
  engine::Log::Warning("Timer text: the translation of \"" + key + "\" is not a format with {0}: \"" + format +
                       "\"; the plain form is shown");
  return plain;
}
