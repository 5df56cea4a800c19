#pragma once

#include <cstdint>
#include <string>

// Kinds of pieces and cell layers, stored as integers in level data.
enum class PlayerType : int32_t {
  Unknown = -1,
  PlayerBlue = 0,
  PlayerGreen = 1,
  PlayerPurple = 2,
  PlayerRed = 3,
  PlayerYellow = 4,
  Box = 5,
  Wall = 6,
  Boom = 7,
  Random = 8,
  Box2 = 9,
  Ice = 10,
  Ice2 = 11,
  Pearl = 12,
  Water = 13,
  Cloud = 14,
  Owl = 15,
  Chick = 16,
  OneSideBlock = 17,
  Joker = 18,
  PaintBall = 19,
  Empty = 20,
  Switch = 21,
  Clover = 22,
  FlyingBoom = 23,
  RocketItem = 24,
  ColorClearItem = 25,
  Grass = 26,
  Sheep = 27,
  Doll = 28,
  Sponge = 29,
  Tube = 30,
  Bull = 31,
  BACKGROUND_ITEMS____________ = 32,
  UNUSED_ITEMS________________ = 33,
  Beehive = 34,
  Oven = 35,
  ChickDull = 36,
  Jam = 37,
  Log = 38,
  Count = 39,
};

constexpr int kPlayerTypeFirst = -1;
constexpr int kPlayerTypeLast = 39;

constexpr bool IsPlayerTypeValue(int64_t value) { return value >= kPlayerTypeFirst && value <= kPlayerTypeLast; }

// The five plain colour kinds (0 to 4).
constexpr bool IsColorKind(PlayerType type) {
  return type >= PlayerType::PlayerBlue && type <= PlayerType::PlayerYellow;
}

// The enumerator's name ("PlayerBlue"), or the number for a value outside the enumeration.
std::string PlayerTypeName(PlayerType type);
