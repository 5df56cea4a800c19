/*
 * Names the looks that key the prefabs managers and gives their text for log lines; a value
 * outside the enumeration reads "Unknown".
 */
#pragma once

#include <cstdint>
#include <string>

// A look of the pieces.
enum class PlayerCustomizationType : int32_t { Unknown = -1, Main = 0, BallsColorBlind = 1 };

inline std::string PlayerCustomizationTypeName(PlayerCustomizationType type) {
  switch (type) {
    case PlayerCustomizationType::Main: return "Main";
    case PlayerCustomizationType::BallsColorBlind: return "BallsColorBlind";
    case PlayerCustomizationType::Unknown: break;
  }
  return "Unknown";
}
