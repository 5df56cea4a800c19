#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/rooms/RoomSOS.h"

// The two room catalogues: the main rooms in play order and the seasonal themed rooms. A
// room's place in its list is its identity in the saved record (RoomId = place + 1), so a
// file that breaks that, or a room whose tasks do not match its counts, is refused whole.
class RoomCatalogue {
 public:
  static constexpr const char* kAssetPath = "Rooms/Rooms.json";
  static constexpr int kThemedRooms = 3;  // the themed totals discount one spare entry each

  std::vector<RoomSOS> rooms;       // main catalogue
  std::vector<RoomSOS> themedRoom;  // themed catalogue

  template <class V>
  void Fields(V& v) {
    v("rooms", rooms);
    v("themedRoom", themedRoom);
  }

  // The shipped catalogue, read once per assets folder; empty (with one error line) when the
  // file is missing or refused.
  static const RoomCatalogue& Shipped();
  // A catalogue from text; nullopt with the reason in `error`.
  static std::optional<RoomCatalogue> Read(std::string_view text, std::string* error);
  // Points the records' question "how many rooms" at the shipped catalogue, so a cloud copy of
  // the room record can be merged anywhere, not only on the rooms screen.
  static void ListenToRecords();

  const RoomSOS* Main(int roomId) const;
  const RoomSOS* Themed(int roomId) const;
};
