/*
 * Keeps the moves and one plain count per goal kind, with a constexpr table of member pointers
 * beside them so that a loop can walk the goals without naming each field. The table is filled by
 * hand: a goal added to the struct but not to the table still compiles and is passed over by such
 * a loop.
 */
#pragma once

#include <cstdint>

// The running counters of the level being played. A goal counter above 0 is still open.
struct LevelData {
  // Kept out of the table, since a value above 0 here means moves left, not an open goal.
  int32_t moves = 10;
  int32_t r_Balls = 0;
  int32_t g_Balls = 0;
  int32_t b_Balls = 0;
  int32_t y_Balls = 0;
  int32_t p_Balls = 0;
  int32_t Any_Balls = 0;
  int32_t Boxes = 0;
  int32_t Ices = 0;
  int32_t SpecialItems = 0;
  int32_t Water = 0;
  int32_t Cloud = 0;
  int32_t Chicks = 0;
  int32_t ChicksDull = 0;
  int32_t OneSideBlock = 0;
  int32_t Joker = 0;
  int32_t Switch = 0;
  int32_t Hexa = 0;
  int32_t Pairs = 0;
  int32_t Goo = 0;
  int32_t Bugs = 0;
  int32_t Gems = 0;
  int32_t Owls = 0;
  int32_t Bulls = 0;
  int32_t Honey = 0;
  int32_t Bread = 0;
  int32_t Jam = 0;
  int32_t Log = 0;
};

// Every goal counter (all but moves), in declaration order.
inline constexpr int32_t LevelData::* kLevelDataGoals[] = {
    &LevelData::r_Balls,      &LevelData::g_Balls,    &LevelData::b_Balls,      &LevelData::y_Balls,
    &LevelData::p_Balls,      &LevelData::Any_Balls,  &LevelData::Boxes,        &LevelData::Ices,
    &LevelData::SpecialItems, &LevelData::Water,      &LevelData::Cloud,        &LevelData::Chicks,
    &LevelData::ChicksDull,   &LevelData::OneSideBlock, &LevelData::Joker,      &LevelData::Switch,
    &LevelData::Hexa,         &LevelData::Pairs,      &LevelData::Goo,          &LevelData::Bugs,
    &LevelData::Gems,         &LevelData::Owls,       &LevelData::Bulls,        &LevelData::Honey,
    &LevelData::Bread,        &LevelData::Jam,        &LevelData::Log};
