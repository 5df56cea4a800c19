#pragma once

#include <string>

// Numbers as the game's texts show them.
class NumberText {
 public:
  // "N0": the number with thousands separators (12,500).
  static std::string N0(int value);
};
