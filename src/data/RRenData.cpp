/*
 * Keeps the renovation progress and answers questions about it. Paint goes to the normal or the
 * themed balance depending on the themed flags. The methods that add to a balance or reset the
 * rooms end with Save, while Merge does not save. Merge needs the size of the room catalogue, so
 * CanMerge has to be asked first.
 */
#include "data/RRenData.h"

#include <algorithm>

#include "core/QuestReports.h"
#include "data/ABTestManager.h"
#include "data/RecordServices.h"
#include "engine/time/DeviceClock.h"

namespace Game::Scripts::Data {

bool RRenData::CanMerge(std::string* reason) const {
  if (RecordServices::RoomsCollectionCount()) return true;
  if (reason) *reason = "the room catalogue is not loaded";
  return false;
}

void RRenData::Merge(const BaseData& other) {
  const RRenData* o = SameType<RRenData>(*this, other);
  if (!o) return;
  std::optional<int> roomCount = RecordServices::RoomsCollectionCount();
  if (!roomCount) return;  // refused by CanMerge before it gets here
  Paint = std::max(Paint, o->Paint);
  // These four move together, so the group stays with the room it was stored for; on a tie this
  // copy's position is kept.
  if (o->CurrentRoom > CurrentRoom) {
    CurrentRoom = o->CurrentRoom;
    CurrentGroup = o->CurrentGroup;
    CurrentViewedGroup = o->CurrentViewedGroup;
    nextRoomReady = o->nextRoomReady;
  }
  // With a catalogue of 3, 2 own rooms and 4 in the copy, index 2 is appended and index 3 ignored.
  // Going upwards keeps each appended room at its own index.
  for (int i = 0; i < *roomCount; ++i) {
    size_t index = static_cast<size_t>(i);
    bool own = index < Rooms.size();
    bool theirs = index < o->Rooms.size();
    if (own && theirs && o->Rooms[index].Completed && !Rooms[index].Completed) {
      Rooms[index].CopyValues(o->Rooms[index]);
    } else if (!own && theirs) {
      Rooms.push_back(o->Rooms[index]);
    }
  }
}

void RRenData::AddPaint(int PaintToAdd, bool both) {
  // Zero or negative amounts still reach the balances below but do not count for quests.
  if (PaintToAdd > 0) {
    if (ABTestManager::QuestsConfig.WeeklyQuests) RecordServices::AddWeeklyQuestValue(14, PaintToAdd);
    if (ABTestManager::QuestsConfig.DailyQuests) QuestReports::AddDailyQuestValue(24, PaintToAdd);
  }
  bool themed2 = ABTestManager::RRenConfigs.Themed2;
  if (themed2 && InThemePeriod_2 && ThemedRoomActive_2 && !ThemedRoomDone_2) {
    ThemedPaint_2 += PaintToAdd;
    if (both) Paint += PaintToAdd;
  } else {
    Paint += PaintToAdd;
    // The themed balance shares in the paint outside the themed room too, while the period runs
    // and that room is not done.
    if (both && themed2 && InThemePeriod_2 && !ThemedRoomDone_2) ThemedPaint_2 += PaintToAdd;
  }
  Save();
}

void RRenData::AddCrowns(int value) {
  leagueCrowns += value;
  Save();
}

bool RRenData::IsInThemePeriod() const { return ABTestManager::RRenConfigs.Themed2 && InThemePeriod_2; }

bool RRenData::IsInThemedMode() const { return IsInThemePeriod() && ThemedRoomActive_2; }

bool RRenData::IsAllRoomsCompleted(bool includeThemedRoom) const {
  // An empty list passes here, unlike in IsMaxRoomsUnlocked.
  bool all = std::all_of(Rooms.begin(), Rooms.end(), [](const RoomData& r) { return r.Completed; });
  if (!all) return false;
  if (includeThemedRoom && IsInThemePeriod()) return ThemedRoomDone_2;
  return true;
}

// Judges a list by its last room alone; ignoreAB skips the CapPaint condition.
bool RRenData::IsMaxRoomsUnlocked(bool ignoreThemedRoom, bool ignoreAB) const {
  if (!ABTestManager::RRenConfigs.CapPaint && !ignoreAB) return false;
  if (!ignoreThemedRoom && IsInThemedMode()) {
    if (ThemedRooms_2.empty() || !ThemedRooms_2.back().Completed) return false;
  }
  return !Rooms.empty() && Rooms.back().Completed;
}

bool RRenData::IsEndLeagueOn() const { return IsMaxRoomsUnlocked(true, true); }

bool RRenData::IsEndLeagueActive() const { return engine::DeviceClock::Now().Ticks() < leagueEndDate.Ticks(); }

// Rooms stay in the list with their progress cleared; themed and league fields are untouched.
void RRenData::ResetRoomData() {
  Paint = 0;
  nextRoomReady = false;
  CurrentRoom = 1;
  CurrentGroup = 1;
  CurrentViewedGroup = 1;
  for (RoomData& room : Rooms) {
    room.Completed = false;
    for (TaskData& task : room.Tasks) {
      task.goldItem = false;
      task.freshComplete = false;
      task.Option = -1;
    }
  }
  Save();
}

}  // namespace Game::Scripts::Data
