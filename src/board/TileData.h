#pragma once

#include <cstdint>

#include "board/PlayerColor.h"
#include "board/PlayerDirection.h"
#include "board/PlayerType.h"

// Carried in level data; the game does not read it.
enum class TileType : int32_t { Color = 0, RandomColor = 1 };

// One tile of a level layout (piece layer or cell layer).
struct TileData {
  ::TileType TileType = ::TileType::Color;
  PlayerType ColorTileType = PlayerType::PlayerBlue;
  PlayerColor ColorVariation = PlayerColor::Original;
  PlayerDirection DirectionVariation = PlayerDirection::Original;
  int32_t TileValue = 0;
  int32_t TileWaterValue = 0;

  bool operator==(const TileData&) const = default;
};
