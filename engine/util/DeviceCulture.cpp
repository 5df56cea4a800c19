/*
 * Formats and parses numbers in the C library's '.' form and swaps the separator at the edge. Both
 * directions expect a C locale whose decimal point is '.'.
 */
#include "engine/util/DeviceCulture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

char g_separator = '.';

}  // namespace

char DeviceCulture::DecimalSeparator() { return g_separator; }

void DeviceCulture::SetDecimalSeparator(char separator) { g_separator = separator; }

std::string DeviceCulture::FormatNumber(double value, int maxDecimals) {
  maxDecimals = std::clamp(maxDecimals, 0, 15);
  const double scale = std::pow(10.0, maxDecimals);
  double rounded = std::nearbyint(value * scale) / scale;  // the default mode: halves to even
  // Negative zero compares equal to 0, so -0.04 at one decimal prints "0".
  if (rounded == 0) rounded = 0;                           // no "-0"
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", maxDecimals, rounded);
  std::string out = text;
  // Without this test, 100 printed with no decimals would be trimmed to "1".
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  std::replace(out.begin(), out.end(), '.', g_separator);
  return out;
}

std::optional<double> DeviceCulture::ParseNumber(std::string_view text) {
  std::string plain(text);
  // strtod would skip leading blanks, so they are refused here.
  if (plain.empty() || std::isspace(static_cast<unsigned char>(plain.front()))) return std::nullopt;
  // A comma is a decimal separator, not a grouping mark: "1,234" reads as 1.234.
  std::replace(plain.begin(), plain.end(), ',', '.');
  char* end = nullptr;
  const double value = std::strtod(plain.c_str(), &end);
  // Rejects trailing text such as "12px", and the "inf" and "nan" that strtod accepts.
  if (end != plain.c_str() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
