#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/RecordJson.h"
#include "data/RoomData.h"
#include "engine/time/DateTime.h"

namespace Game::Scripts::Data {

// Room renovation: current room and task group, the rooms, paint, the seasonal themed room
// and the champions league that follows the last room.
class RRenData final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "RRenData";

  int CurrentRoom = 0;
  int CurrentGroup = 0;
  int CurrentViewedGroup = 0;
  bool nextRoomReady = false;
  std::vector<RoomData> Rooms;
  int Paint = 0;
  int CurrentThemedGroup_2 = 0;
  bool InThemePeriod_2 = false;
  bool ThemedRoomActive_2 = false;
  bool ThemedRoomDone_2 = false;
  std::vector<RoomData> ThemedRooms_2;
  int currentThemedRoom_2 = 0;
  int lastVisitedThemedRoom_2 = 0;
  int ThemedPaint_2 = 0;
  bool inLeague = false;
  int leagueCrowns = 0;
  engine::DateTime leagueEndDate = engine::DateTime::MinValue;
  engine::DateTime leagueStartDate = engine::DateTime::MinValue;

  // Paint the maximum; the room position from the copy further on; rooms that the copy has
  // completed (or that only it has), as far as the room catalogue reaches. Themed
  // and league fields stay. Needs the room catalogue (see CanMerge).
  void Merge(const BaseData& other) override;
  bool CanMerge(std::string* reason) const override;
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  void AddPaint(int PaintToAdd, bool both);
  void AddCrowns(int value);
  bool IsInThemePeriod() const;
  bool IsInThemedMode() const;
  bool IsAllRoomsCompleted(bool includeThemedRoom) const;
  bool IsMaxRoomsUnlocked(bool ignoreThemedRoom, bool ignoreAB) const;
  bool IsEndLeagueOn() const;
  bool IsEndLeagueActive() const;
  void ResetRoomData();

  template <class V>
  void Fields(V& v) {
    v("CurrentRoom", CurrentRoom);
    v("CurrentGroup", CurrentGroup);
    v("CurrentViewedGroup", CurrentViewedGroup);
    v("nextRoomReady", nextRoomReady);
    v("Rooms", Rooms);
    v("Paint", Paint, RecordJson::Count);
    v("CurrentThemedGroup_2", CurrentThemedGroup_2);
    v("InThemePeriod_2", InThemePeriod_2);
    v("ThemedRoomActive_2", ThemedRoomActive_2);
    v("ThemedRoomDone_2", ThemedRoomDone_2);
    v("ThemedRooms_2", ThemedRooms_2);
    v("currentThemedRoom_2", currentThemedRoom_2);
    v("lastVisitedThemedRoom_2", lastVisitedThemedRoom_2);
    v("ThemedPaint_2", ThemedPaint_2, RecordJson::Count);
    v("inLeague", inLeague);
    v("leagueCrowns", leagueCrowns, RecordJson::Count);
    v("leagueEndDate", leagueEndDate);
    v("leagueStartDate", leagueStartDate);
  }
};

}  // namespace Game::Scripts::Data
