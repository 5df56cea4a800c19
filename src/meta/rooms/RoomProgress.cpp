#include "meta/rooms/RoomProgress.h"

#include <algorithm>
#include <cmath>

#include "meta/rooms/RoomCatalogue.h"

using Game::Scripts::Data::RoomData;
using Game::Scripts::Data::RRenData;
using Game::Scripts::Data::TaskData;

namespace {

void Reset(RoomData& room, int tasks) {
  room.Completed = false;
  room.Tasks = RoomProgress::FreshRoom(room.RoomId, tasks).Tasks;
}

}  // namespace

RoomData RoomProgress::FreshRoom(int roomId, int tasks) {
  RoomData room;
  room.RoomId = roomId;
  TaskData fresh;
  fresh.Option = -1;
  room.Tasks.assign(static_cast<size_t>(std::max(tasks, 0) + 1), fresh);
  return room;
}

void RoomProgress::SyncSavedLists(RRenData& data, std::span<const RoomSOS> rooms, std::span<const RoomSOS> themed) {
  // Every change below is saved once, at the end: a kill before it leaves the lists as they
  // were, and the next start makes the same changes again.
  if (data.CurrentRoom == 0) data.CurrentRoom = data.CurrentGroup = data.CurrentViewedGroup = 1;
  if (data.currentThemedRoom_2 == 0) data.currentThemedRoom_2 = data.CurrentThemedGroup_2 = 1;
  // Themed rooms are only ever added: their entries are never cut or renumbered.
  for (size_t i = 0; i < themed.size(); ++i) {
    if (i != data.ThemedRooms_2.size()) continue;
    data.ThemedRooms_2.push_back(FreshRoom(themed[i].RoomId, themed[i].Tasks));
  }
  while (data.Rooms.size() < rooms.size()) {
    const RoomSOS& card = rooms[data.Rooms.size()];
    data.Rooms.push_back(FreshRoom(card.RoomId, card.Tasks));
  }
  if (data.Rooms.size() > rooms.size()) data.Rooms.resize(rooms.size());
  for (size_t i = 0; i < data.Rooms.size(); ++i) {
    RoomData& entry = data.Rooms[i];
    const RoomSOS& card = rooms[i];
    if (entry.RoomId != card.RoomId) {
      entry.RoomId = card.RoomId;
      if (data.CurrentRoom < entry.RoomId) Reset(entry, card.Tasks);
    }
    // A room after the current one can never have been finished.
    if (data.CurrentRoom < entry.RoomId && entry.Completed) Reset(entry, card.Tasks);
  }
  data.Save();
}

int RoomProgress::Bought(const RoomData& room) {
  return static_cast<int>(std::count_if(room.Tasks.begin(), room.Tasks.end(), [](const TaskData& t) { return t.Option != -1; }));
}

double RoomProgress::RoomFraction(const RoomData& room, int tasks) {
  if (tasks <= 0) return 0;
  return static_cast<double>(Bought(room)) / tasks;
}

double RoomProgress::ThemedFraction(const RRenData& data) {
  int bought = 0;
  int entries = -RoomCatalogue::kThemedRooms;
  for (const RoomData& room : data.ThemedRooms_2) {
    bought += Bought(room);
    entries += static_cast<int>(room.Tasks.size());
  }
  if (entries <= 0) return 0;
  return static_cast<double>(bought) / entries;
}

std::string RoomProgress::PercentText(double fraction) {
  // A hair over so that 0.29 x 100 (28.999...) still reads 29.
  const int percent = static_cast<int>(std::trunc(fraction * 100 + 1e-9));
  return std::to_string(percent) + "%";
}
