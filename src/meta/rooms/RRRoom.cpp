/*
 * Drives a room's tasks as a group. LoadRoom has to run first, since it collects the tasks and
 * sets the room index that SavedOption reads. CleanRoom then strips the room bare at once, and
 * LoadRoomAnim brings the saved looks back one after another.
 */
#include "meta/rooms/RRRoom.h"

#include "core/FMODAudioManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "meta/rooms/RoomCatalogue.h"

using Game::Scripts::Data::RRenData;

namespace {

engine::CallOptions Unscaled() {
  engine::CallOptions options;
  options.unscaled = true;
  return options;
}

}  // namespace

void RRRoom::Awake() {
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  // An empty catalogue leaves the default count in place.
  if (!catalogue.rooms.empty()) MaxRooms = static_cast<int>(catalogue.rooms.size());
}

void RRRoom::LoadRoom(const RoomSOS& room) {
  ReData = DataManager::Get<RRenData>();
  // RoomId counts from 1 and the saved list from 0, so room 1 reads entry 0.
  roomID = room.RoomId - 1;
  themed = room.themedRoom;
  tasks.clear();
  for (RRTask* task : gameObject()->GetComponentsInChildren<RRTask>()) {
    task->LoadTask(themed, roomID);
    tasks.emplace_back(task);
  }
}

int RRRoom::SavedOption(const RRTask& task) const {
  // The list follows themed mode, as the screen that shows the room does.
  const RRenData* record = DataManager::Get<RRenData>();
  // A missing record, room or task gives -1, the same value as an unbought task.
  if (!record) return -1;
  const auto& list = record->IsInThemedMode() ? record->ThemedRooms_2 : record->Rooms;
  if (roomID < 0 || static_cast<size_t>(roomID) >= list.size()) return -1;
  const auto& entries = list[static_cast<size_t>(roomID)].Tasks;
  if (task.taskID < 1 || static_cast<size_t>(task.taskID) > entries.size()) return -1;
  return entries[static_cast<size_t>(task.taskID - 1)].Option;
}

void RRRoom::CleanRoom() {
  for (const auto& task : tasks) {
    if (task) task->SetObjectOption(0, SavedOption(*task), 0);
  }
}

void RRRoom::LoadRoomAnim() {
  double delay = kFirstTaskDelay;
  for (const auto& task : tasks) {
    // The call holds its own reference and tests it when it runs, as the task may be gone by then.
    engine::Ref<RRTask> shown = task;
    engine::Scheduler::After(
        delay,
        [this, shown] {
          if (shown) shown->SetObjectOption(SavedOption(*shown), 0, kReplayLookSeconds);
        },
        this);
    delay += kTaskStep;
  }
  // Three tasks start at 0.5, 0.75 and 1.0 s, and this follows at 1.25 s. Only this call is given
  // unscaled time.
  engine::Scheduler::After(
      delay,
      [this] {
        if (eff) eff->SetActive(true);
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
      },
      this, Unscaled());
}
