#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as the device's culture writes them: its decimal separator ("." by default; a device
// set to a culture with a comma writes "2,25"). Values are rounded half to even, as the
// platform's own rounding does, and read back in either separator so that text written under
// another culture still reads.
class DeviceCulture {
 public:
  static char DecimalSeparator();
  // The device's setting (the platform layer, or a test, sets it).
  static void SetDecimalSeparator(char separator);

  // value rounded to at most maxDecimals decimals, halves to even, without trailing zeros.
  static std::string FormatNumber(double value, int maxDecimals);
  // nullopt unless the whole text is one finite number ("." or "," as the separator).
  static std::optional<double> ParseNumber(std::string_view text);
};

}  // namespace engine
