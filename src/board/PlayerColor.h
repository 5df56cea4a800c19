#pragma once

#include <cstdint>

#include "board/PlayerType.h"

// Colour of a piece; Original means no colour.
enum class PlayerColor : int32_t { Original = 0, Blue = 1, Green = 2, Purple = 3, Red = 4, Yellow = 5 };

constexpr bool IsPlayerColorValue(int64_t value) { return value >= 0 && value <= 5; }

// The colour piece of kind t has colour t + 1; other kinds have none.
constexpr PlayerColor ColorOfKind(PlayerType type) {
  return IsColorKind(type) ? static_cast<PlayerColor>(static_cast<int>(type) + 1) : PlayerColor::Original;
}

// The colour piece of colour c (kind c - 1); Unknown for Original.
constexpr PlayerType KindOfColor(PlayerColor color) {
  return color == PlayerColor::Original ? PlayerType::Unknown : static_cast<PlayerType>(static_cast<int>(color) - 1);
}
