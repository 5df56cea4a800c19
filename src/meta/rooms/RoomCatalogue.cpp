/*
 * Reads the room lists from JSON text, checks them room by room and finds a room by its RoomId.
 * Shipped loads the asset text and passes it to Read, which parses it and runs Problem over the
 * main list, then the themed one. The first complaint ends the checks and becomes the error text.
 * Main and Themed index straight by RoomId - 1, which holds only because Problem has tied each id
 * to its place. A startup hook also lets the records ask for the number of main rooms.
 */
#include "meta/rooms/RoomCatalogue.h"

#include <set>

#include "data/RecordJson.h"
#include "data/RecordServices.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/present/Assets.h"
#include "meta/rooms/CarryOverAsset.h"

namespace {

// Every start points the records at the shipped catalogue.
[[maybe_unused]] const int kStartupHook = engine::StartupHooks::Add(&RoomCatalogue::ListenToRecords);

// What makes a room unusable, or empty when it is sound.
std::string Problem(const RoomSOS& room, int place, bool themed) {
  const std::string name = "room " + std::to_string(place + 1) + (themed ? " (themed)" : "");
  // The third entry (place 2) must carry RoomId 3, because Main(3) returns rooms[2] without
  // looking at the id.
  if (room.RoomId != place + 1) return name + " has RoomId " + std::to_string(room.RoomId);
  if (room.themedRoom != themed) return name + " is in the wrong catalogue";
  if (room.Tasks < 1 || room.Group < 1) return name + " has no tasks or no groups";
  if (!room.isInGameRoom && room.roomAssetPrefab.empty()) return name + " is downloadable but names no bundle";
  const auto& tasks = room.roomPrefab.tasks;
  // A downloaded room's tasks come with its bundle; a built-in one carries them here.
  if (room.isInGameRoom && static_cast<int>(tasks.size()) != room.Tasks) {
    return name + " has " + std::to_string(tasks.size()) + " task objects for " + std::to_string(room.Tasks) + " tasks";
  }
  // Distinct ids within 1..Tasks, together with the count check above, mean a built-in room has
  // each id exactly once: 12 tasks cover 1..12. The insert runs only for ids in range and reports
  // a duplicate through `second`.
  std::set<int> ids;
  for (const RoomSOS::TaskPrefab& task : tasks) {
    if (task.taskID < 1 || task.taskID > room.Tasks || !ids.insert(task.taskID).second) {
      return name + " has a task id " + std::to_string(task.taskID) + " out of 1.." + std::to_string(room.Tasks) +
             " or twice";
    }
    if (task.taskGroup < 1 || task.taskGroup > room.Group) return name + " has a task outside its groups";
    if (task.parts < 1 || task.optionSprites.empty()) return name + " has a task without looks";
  }
  // The order test applies only when borrower and source are both main rooms: main room 4 may
  // borrow from main rooms 1 to 3, not from itself.
  for (const RoomSOS::CarryOverPrefab& carry : room.roomPrefab.carryOvers) {
    // Only a room already behind the player can lend a look.
    if (carry.sourceRoom < 1 || (!carry.themed && !themed && carry.sourceRoom >= room.RoomId) ||
        carry.sourceTaskID < 1 || carry.looks.size() != CarryOverAsset::kLooks) {
      return name + " carries over a look from task " + std::to_string(carry.sourceTaskID) + " of room " +
             std::to_string(carry.sourceRoom) + ", which it cannot";
    }
  }
  return {};
}

}  // namespace

std::optional<RoomCatalogue> RoomCatalogue::Read(std::string_view text, std::string* error) {
  std::string parseError;
  std::optional<RoomCatalogue> read = Game::Scripts::Data::RecordJson::Read<RoomCatalogue>(text, &parseError);
  std::string problem;
  if (!read) {
    problem = parseError;
  } else if (read->rooms.empty()) {
    problem = "no main rooms";
  } else if (!read->themedRoom.empty() && static_cast<int>(read->themedRoom.size()) != kThemedRooms) {
    problem = "the themed catalogue holds " + std::to_string(read->themedRoom.size()) + " rooms, not 3";
  }
  // `read` is tested first because the loop condition would otherwise dereference an empty
  // optional after a failed parse.
  for (size_t i = 0; read && problem.empty() && i < read->rooms.size(); ++i) {
    problem = Problem(read->rooms[i], static_cast<int>(i), false);
  }
  for (size_t i = 0; read && problem.empty() && i < read->themedRoom.size(); ++i) {
    problem = Problem(read->themedRoom[i], static_cast<int>(i), true);
  }
  if (problem.empty()) return read;
  if (error) *error = problem;
  return std::nullopt;
}

const RoomCatalogue& RoomCatalogue::Shipped() {
  static std::string loadedFrom;
  static RoomCatalogue shipped;
  // The folder is remembered before the file is read, so a failed load is not tried again until
  // the root changes. A new root refills the same static object, so room pointers taken earlier
  // must not be kept across that change.
  if (loadedFrom == engine::Assets::Root()) return shipped;
  loadedFrom = engine::Assets::Root();
  shipped = {};
  std::optional<std::string> text = engine::Assets::ReadText(kAssetPath);
  // Stays "missing" when there is no text at all; Read replaces it with its own reason when it
  // refuses the text.
  std::string error = "missing";
  std::optional<RoomCatalogue> read = text ? Read(*text, &error) : std::nullopt;
  if (read) {
    shipped = std::move(*read);
  } else {
    engine::Log::Error(std::string("[Rooms] catalogue ") + kAssetPath + " not used: " + error);
  }
  return shipped;
}

void RoomCatalogue::ListenToRecords() {
  Game::Scripts::Data::RecordServices::RoomsCollectionCount = [] {
    const RoomCatalogue& catalogue = Shipped();
    // An empty catalogue answers with no value instead of 0, so a failed load is not taken for a
    // count of zero rooms.
    if (catalogue.rooms.empty()) return std::optional<int>();
    return std::optional<int>(static_cast<int>(catalogue.rooms.size()));
  };
}

const RoomSOS* RoomCatalogue::Main(int roomId) const {
  if (roomId < 1 || roomId > static_cast<int>(rooms.size())) return nullptr;
  return &rooms[static_cast<size_t>(roomId - 1)];
}

const RoomSOS* RoomCatalogue::Themed(int roomId) const {
  if (roomId < 1 || roomId > static_cast<int>(themedRoom.size())) return nullptr;
  return &themedRoom[static_cast<size_t>(roomId - 1)];
}
