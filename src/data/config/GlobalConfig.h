#pragma once

#include <cstdint>

// Game-wide switches. (Only the fields read so far.)
struct GlobalConfig {
  int32_t MiniGameSpacing = 5;
  int32_t MiniGameStart = 1;
};
