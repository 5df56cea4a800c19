#pragma once

#include <cstdint>

// Up is towards higher z (up the board), Down towards z 0, Left towards x 0, Right towards higher x.
enum class PlayerDirection : int32_t { Original = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

constexpr bool IsPlayerDirectionValue(int64_t value) { return value >= 0 && value <= 4; }
