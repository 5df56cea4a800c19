/*
 * Groups the digits of an int in threes, with commas.
 */
#include "core/NumberText.h"

#include <cstdlib>

std::string NumberText::N0(int value) {
  // Widened first, because the absolute value of the lowest int does not fit an int.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}
