#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {

// The binary date form of the preference store; saved games depend on it bit for bit.
// Bits 0-61 hold the ticks, bit 62 marks UTC, bit 63 local. A local time is stored as the ticks of
// its UTC instant, so it reads back as the same instant in whatever offset the device has then.
// Local conversions use DeviceClock's zone.
class PrefDate {
 public:
  static int64_t ToBinary(DateTime time);
  // Bits that hold no valid date give MinValue.
  static DateTime FromBinary(int64_t binary);
  // The decimal text of ToBinary: optional minus sign and digits.
  static std::string ToText(DateTime time);
  // nullopt when the text is not exactly a decimal int64 (empty, blanks, signs other than a
  // leading minus, letters, overflow) or the value holds no valid date. Logs nothing.
  static std::optional<DateTime> FromText(std::string_view text);

 private:
  static std::optional<DateTime> Decode(int64_t binary);
};

}  // namespace engine
