#include "meta/panels/RoomLoader.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomPrefabBuilder.h"

using Game::Scripts::Data::RRenData;

namespace {

constexpr double kViewedRoomLinger = 0.2;

const RoomSOS* Definition(int roomNumber, bool themed) {
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  return themed ? catalogue.Themed(roomNumber) : catalogue.Main(roomNumber);
}

}  // namespace

void RoomLoader::OnEnable() {
  ReData = DataManager::Get<RRenData>();
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  if (!catalogue.rooms.empty()) MaxRooms = static_cast<int>(catalogue.rooms.size());
}

engine::GameObject* RoomLoader::Create(const RoomSOS& room) {
  if (!room.isInGameRoom) {
    engine::Log::Warning("[Rooms] room " + std::to_string(room.RoomId) + " is downloaded art (" +
                         room.roomAssetPrefab + "); not on stage until it is fetched");
    return nullptr;
  }
  RRRoom* made = RoomPrefabBuilder::Create(room, room.roomPrefab, gameObject());
  made->transform().SetLocalPosition({0, 0, 0});
  made->LoadRoom(room);
  return made->gameObject();
}

void RoomLoader::LoadRoom(int roomNumber, bool themedRoom) {
  const RoomSOS* room = Definition(roomNumber, themedRoom);
  if (!room) return;
  if (roomNumber == selectedRoom && newRoom && !themedRoom && !themed) return;
  if (newRoom) engine::Objects::Destroy(newRoom.Get());
  newRoom = nullptr;
  currentRoomData = nullptr;
  themed = themedRoom;
  selectedRoom = roomNumber;
  engine::GameObject* made = Create(*room);
  if (!made) return;
  newRoom = made;
  currentRoomData = made->GetComponent<RRRoom>();
}

void RoomLoader::LoadViewRoom(int room, bool isthemed) {
  if (newRoom) newRoom->SetActive(false);
  if (viewedRoom) engine::Objects::Destroy(viewedRoom.Get());
  viewedRoom = nullptr;
  ReData = DataManager::Get<RRenData>();
  selectedViewRoom = room;
  const RoomSOS* def = Definition(room, isthemed);
  if (!def) {
    engine::Log::Warning("[Rooms] no room " + std::to_string(room) + " to view");
    return;
  }
  viewedRoom = Create(*def);
}

void RoomLoader::HideViewedRoom() {
  if (viewedRoom) {
    engine::Ref<engine::GameObject> leaving = viewedRoom;
    engine::Scheduler::After(kViewedRoomLinger, [leaving] {
      if (leaving) engine::Objects::Destroy(leaving.Get());
    }, this);
  }
  viewedRoom = nullptr;
  if (newRoom) newRoom->SetActive(true);
  selectedViewRoom = 0;
}

int RoomLoader::GetPrice(const RRTask* task) const {
  if (!task) return kNoPrice;
  const RRenData* data = ReData ? ReData : DataManager::Get<RRenData>();
  if (!data) return kNoPrice;
  const bool themedMode = data->IsInThemedMode() && data->IsInThemePeriod();
  const int balance = themedMode ? data->ThemedPaint_2 : data->Paint;
  if (!stopPriceIncrease && balance > kPriceRaiseAbove) return task->taskPrice * kPriceRaise;
  return task->taskPrice;
}

int RoomLoader::GetMinimumPaintNeeded() const {
  if (!currentRoomData) return -1;
  const RRenData* data = ReData ? ReData : DataManager::Get<RRenData>();
  if (!data) return -1;
  constexpr int kNone = 9999;
  auto cheapest = [this](int group) {
    int m = kNone;
    for (const auto& task : currentRoomData->tasks) {
      if (task && task->taskGroup == group && !task->completed) m = std::min(m, GetPrice(task.Get()));
    }
    return m;
  };
  int m = kNone;
  if (data->ThemedRoomActive_2) {
    const size_t index = static_cast<size_t>(data->currentThemedRoom_2 - 1);
    if (index >= data->ThemedRooms_2.size() || data->ThemedRooms_2[index].Completed) return -1;
    m = cheapest(data->CurrentThemedGroup_2);
  } else {
    const size_t index = static_cast<size_t>(data->CurrentRoom - 1);
    if (data->CurrentRoom < 1 || index >= data->Rooms.size() || data->Rooms[index].Completed) return -1;
    m = cheapest(data->CurrentGroup);
    if (m == kNone) m = cheapest(data->CurrentGroup + 1);
  }
  return m == kNone ? -1 : m;
}
