#pragma once

#include <cstdint>
#include <string>

#include "engine/util/Json.h"

// Room renovation.
struct RRenConfigs {
  bool RRen = true;
  int32_t StartLevel = 0;  // level from which the rooms unlock
  bool BalanceV2 = false;  // unused
  int32_t PaintMultiplier = 1;  // multiplier of the paint won per level; the menu rewrites it
  bool Themed2 = false;  // the seasonal themed room
  std::string ThemedStarDate2 = "2022-12-5 23:59";  // start of the themed period, local time
  std::string ThemedEndDate2 = "2022-12-31 23:59";
  bool AutoFinish = false;  // unused
  bool CapPaint = true;  // paint is capped once the last room is done
  bool NewRoomsSystem = true;  // unused
  bool NewRoomsSystemMultiChoices = true;  // tasks offer several choices
  bool ChampionsLeague = true;  // the champions league after the last room
  bool EditRooms = false;  // finished rooms can be edited
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RRenConfigs,
    RRen, StartLevel, BalanceV2, PaintMultiplier, Themed2, ThemedStarDate2, ThemedEndDate2, AutoFinish, CapPaint,
    NewRoomsSystem, NewRoomsSystemMultiChoices, ChampionsLeague, EditRooms)
