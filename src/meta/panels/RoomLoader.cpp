/*
 * Keeps two rooms: newRoom, the one being renovated, and viewedRoom, another one being looked at,
 * numbered from 1 by selectedRoom and selectedViewRoom, where 0 in the latter means no viewing.
 * Built-in rooms are made at once; the others reach their slot from a load callback, while one
 * coroutine reports progress and another watches the connection. Themed rooms slide in and out,
 * and a step between them saves the last one visited. The paint questions are answered from the
 * saved record and the current room's tasks.
 */
#include "meta/panels/RoomLoader.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/Localization.h"
#include "data/DataManager.h"
#include "data/RecordJson.h"
#include "menu/MenuManager.h"
#include "meta/panels/LoadingAssetsUI.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RemoteAssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomPrefabBuilder.h"

using Game::Scripts::Data::RRenData;

namespace {

constexpr double kViewedRoomLinger = 0.2;

// Main and themed rooms are numbered separately, so a number means nothing without the flag.
// Callers must be ready for null.
const RoomSOS* Definition(int roomNumber, bool themed) {
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  return themed ? catalogue.Themed(roomNumber) : catalogue.Main(roomNumber);
}

}  // namespace

void RoomLoader::OnEnable() {
  ReData = DataManager::Get<RRenData>();
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  // An empty catalogue leaves the default of 30 in place.
  if (!catalogue.rooms.empty()) MaxRooms = static_cast<int>(catalogue.rooms.size());
}

// Null means the caller must leave its slot alone: CreateDownloaded fills it once the art has
// arrived.
engine::GameObject* RoomLoader::Create(const RoomSOS& room, bool viewed) {
  if (!room.isInGameRoom) {
    LoadDownloaded(room, viewed);
    return nullptr;
  }
  RRRoom* made = RoomPrefabBuilder::Create(room, room.roomPrefab, gameObject());
  made->transform().SetLocalPosition({0, 0, 0});
  made->LoadRoom(room);
  return made->gameObject();
}

void RoomLoader::LoadDownloaded(const RoomSOS& room, bool viewed) {
  RemoteAssetsManager* remote = RemoteAssetsManager::Instance();
  if (!remote || !remote->isReady) return;  // the catalogue is not ready: no room yet
  LoadingAssetsUI* panel = LoadingAssetsUI::Instance();
  if (panel) panel->ShowLoadingAssetsPanel();
  const std::string& key = room.roomAssetPrefab;
  engine::Ref<RoomLoader> self = this;
  // The callback can run after the caller's reference is gone, so it carries its own copy of the
  // definition.
  const RoomSOS def = room;
  auto create = [self, def, viewed](const engine::AssetHandle& done) {
    if (!self) {
      engine::Log::Info("[Rooms] Out of main menu");
      return;
    }
    if (done.status == engine::AssetStatus::Succeeded) self->CreateDownloaded(def, done.text, viewed);
  };
  // A key is listed when its load starts, not when it ends, so this is also true for a load still
  // in flight. Only the first load of a key starts the two coroutines below.
  const bool asked = std::find(remote->loadedAssets.begin(), remote->loadedAssets.end(), key) != remote->loadedAssets.end();
  if (asked) {
    // An earlier load still under way makes the room when it ends.
    if (!viewed && handle && handle->key == key && !handle->IsDone()) return;
    engine::AssetCatalogue::Load(key, create);
    return;
  }
  remote->loadedAssets.push_back(key);
  handle = engine::AssetCatalogue::Load(key, create);
  StartCoroutine(Percentage(handle));
  StartCoroutine(Watchdog(handle));
}

void RoomLoader::CreateDownloaded(const RoomSOS& room, const std::string& text, bool viewed) {
  std::string error;
  std::optional<RoomSOS::Prefab> prefab = Game::Scripts::Data::RecordJson::Read<RoomSOS::Prefab>(text, &error);
  // The task count in the downloaded template must match the definition's, otherwise the art is
  // refused.
  if (!prefab || static_cast<int>(prefab->tasks.size()) != room.Tasks) {
    // No room in it: nothing on stage, the panel stays with its exit button.
    engine::Log::Error("[Rooms] downloaded art of room " + std::to_string(room.RoomId) + " holds no usable room" +
                       (error.empty() ? "" : ": " + error));
    return;
  }
  RRRoom* made = RoomPrefabBuilder::Create(room, *prefab, gameObject());
  made->transform().SetLocalPosition({0, 0, 0});
  made->LoadRoom(room);
  if (viewed) {
    // The slot may have been filled since the load began, so its occupant is destroyed before the
    // new room takes over.
    if (viewedRoom) engine::Objects::Destroy(viewedRoom.Get());
    viewedRoom = made->gameObject();
  } else {
    if (newRoom) engine::Objects::Destroy(newRoom.Get());
    newRoom = made->gameObject();
    currentRoomData = made;
  }
  if (LoadingAssetsUI* panel = LoadingAssetsUI::Instance()) panel->HideLoadingAssetsPanel();
}

engine::Routine RoomLoader::Percentage(engine::AssetHandlePtr load) {
  while (!load->IsDone()) {
    if (LoadingAssetsUI* panel = LoadingAssetsUI::Instance()) panel->UpdatePercentage(static_cast<int>(load->fraction * 100));
    co_await engine::WaitForSeconds{0};
  }
  if (LoadingAssetsUI* panel = LoadingAssetsUI::Instance()) panel->UpdatePercentage(100);
}

// Asks about the connection every 3 s while the load runs. When offline it releases the load,
// hides the panel, hands over to the remote manager's own check and tells the player.
engine::Routine RoomLoader::Watchdog(engine::AssetHandlePtr load) {
  while (!load->IsDone()) {
    RemoteAssetsManager* remote = RemoteAssetsManager::Instance();
    if (!remote) co_return;
    // Shared with the callback, so an answer that comes after this coroutine has ended still has
    // somewhere to go.
    auto online = std::make_shared<std::optional<bool>>();
    remote->CheckInternetConnectivity([online](bool on) { *online = on; });
    engine::WaitUntil answered{[online, load] { return online->has_value() || load->IsDone(); }};
    co_await answered;
    // The wait also ends when the load does, possibly with no answer yet, so the answer may be
    // read only past this check.
    if (load->IsDone()) break;
    if (**online) {
      co_await engine::WaitForSeconds{kWatchEvery};
      continue;
    }
    engine::AssetCatalogue::Release(load);
    if (LoadingAssetsUI* panel = LoadingAssetsUI::Instance()) panel->HideLoadingAssetsPanel();
    remote->StartCheckForDownloadCurrentAndAheadRooms();
    if (MenuManager* menu = MenuManager::Instance()) menu->AddLabelRed(Localization::GetTranslation("No internet access"));
    co_return;
  }
  if (load->status != engine::AssetStatus::Succeeded) {
    if (LoadingAssetsUI* panel = LoadingAssetsUI::Instance()) panel->HideLoadingAssetsPanel();
  }
}

void RoomLoader::LoadRoom(int roomNumber, bool themedRoom) {
  const RoomSOS* room = Definition(roomNumber, themedRoom);
  if (!room) return;
  // The shortcut holds only between main rooms. Themed room 3 and main room 3 share a number, so a
  // themed request, or a themed room on stage, leads to a rebuild.
  if (roomNumber == selectedRoom && newRoom && !themedRoom && !themed) return;
  if (newRoom) engine::Objects::Destroy(newRoom.Get());
  newRoom = nullptr;
  currentRoomData = nullptr;
  themed = themedRoom;
  // Set before the room exists, so the number is already right while a download is pending.
  selectedRoom = roomNumber;
  engine::GameObject* made = Create(*room, false);
  if (!made) return;
  newRoom = made;
  currentRoomData = made->GetComponent<RRRoom>();
}

const RoomSOS* RoomLoader::StartViewing(int room, bool isthemed) {
  ReData = DataManager::Get<RRenData>();
  selectedViewRoom = room;
  const RoomSOS* def = Definition(room, isthemed);
  if (!def) engine::Log::Warning("[Rooms] no room " + std::to_string(room) + (isthemed ? " (themed)" : "") + " to view");
  return def;
}

// The current room is only hidden, which keeps it ready for the return; an earlier viewed room is
// destroyed.
void RoomLoader::LoadViewRoom(int room, bool isthemed) {
  if (newRoom) newRoom->SetActive(false);
  if (viewedRoom) engine::Objects::Destroy(viewedRoom.Get());
  viewedRoom = nullptr;
  const RoomSOS* def = StartViewing(room, isthemed);
  if (!def) return;
  engine::GameObject* made = Create(*def, true);
  if (made) viewedRoom = made;
}

void RoomLoader::HideViewedRoom() {
  if (viewedRoom) {
    // The delayed call holds its own reference because viewedRoom is cleared right away and may
    // hold another room before the 0.2 s are over.
    engine::Ref<engine::GameObject> leaving = viewedRoom;
    engine::Scheduler::After(kViewedRoomLinger, [leaving] {
      if (leaving) engine::Objects::Destroy(leaving.Get());
    }, this);
  }
  viewedRoom = nullptr;
  if (newRoom) newRoom->SetActive(true);
  selectedViewRoom = 0;
  // Must come after the reset above, as it can start viewing again: if the themed room last
  // visited is not the current one, it is loaded, selectedViewRoom is set and newRoom is hidden
  // once more.
  if (themed && ReData) ShowSpecifcRoom(ReData->lastVisitedThemedRoom_2);
}

void RoomLoader::ResetViewedRooms() {
  if (viewedRoom) engine::Objects::Destroy(viewedRoom.Get());
  viewedRoom = nullptr;
  if (newRoom) newRoom->SetActive(true);
  selectedViewRoom = 0;
}

void RoomLoader::ShowSpecifcRoom(int roomid) {
  if (!ReData) return;
  if (roomid != ReData->currentThemedRoom_2) {
    if (viewedRoom) engine::Objects::Destroy(viewedRoom.Get());
    viewedRoom = nullptr;
    LoadViewRoom(roomid, true);
    return;
  }
  ResetViewedRooms();
}

bool RoomLoader::HasThemedNeighbour(int step) const {
  const int next = ShownThemedRoom() + step;
  // The lower bound is tested first, so the cast never sees a negative number. With 5 themed rooms
  // and room 5 on show, a step of +1 gives 6 and is refused.
  return next >= 1 && static_cast<size_t>(next) <= RoomCatalogue::Shipped().themedRoom.size();
}

void RoomLoader::showNextRoom() { StepThemed(+1); }
void RoomLoader::showPrevRoom() { StepThemed(-1); }

void RoomLoader::StepThemed(int step) {
  ReData = DataManager::Get<RRenData>();
  if (!ReData) return;
  if (!HasThemedNeighbour(step)) {
    engine::Log::Warning("[Rooms] no themed room " + std::to_string(ShownThemedRoom() + step) + " to slide to");
    return;
  }
  // Next slides the new room in from the right (direction -1), previous from the left.
  const int direction = -step;
  // The leaving room moves to x and the arriving one starts at -x. For the next room, direction -1
  // gives x = -12, so the old room leaves to -12 while the new one comes from +12.
  const float x = kThemedSlide * static_cast<float>(direction);
  if (selectedViewRoom == 0) {
    ReData->lastVisitedThemedRoom_2 = selectedRoom + step;
    ReData->Save();
    LoadViewRoomThemed(selectedRoom + step, direction);
    return;
  }
  const int v = selectedViewRoom;
  // The renovated room still exists, hidden, so it is slid back rather than built again. Once
  // ThemedRoomDone_2 is set, this branch is passed over and the room is shown through the viewing
  // slot like the others.
  if (v + step == selectedRoom && !ReData->ThemedRoomDone_2) {
    // Back to the room being renovated.
    ReData->lastVisitedThemedRoom_2 = selectedRoom;
    ReData->Save();
    SlideOut(viewedRoom.Get(), x, true);
    viewedRoom = nullptr;
    selectedViewRoom = 0;
    if (newRoom) {
      newRoom->transform().SetPosition({-x, 0, 0});
      newRoom->SetActive(true);
      engine::Tweens::Move(newRoom->transform(), {0, 0, 0}, kThemedSlideSeconds)->SetEase(engine::Ease::OutBack);
    }
    return;
  }
  ReData->lastVisitedThemedRoom_2 = v + step;
  ReData->Save();
  LoadViewRoomThemed(v + step, direction);
}

void RoomLoader::SlideOut(engine::GameObject* room, float x, bool destroy) {
  if (!room) return;
  // The destroy is timed at 1 s, past the 0.5 s slide, so the move can finish first.
  if (destroy) engine::Objects::Destroy(room, static_cast<float>(kThemedLeaving));
  engine::Ref<engine::GameObject> leaving = room;
  engine::Tweens::Move(room->transform(), {x, 0, 0}, kThemedSlideSeconds)
      ->SetEase(engine::Ease::OutBack)
      ->OnComplete([leaving, destroy] {
        // A room that stays is hidden and put back at its origin, ready to be shown again; one due
        // for destruction is left to its timer.
        if (!leaving || destroy) return;
        leaving->SetActive(false);
        leaving->transform().SetLocalPosition({0, 0, 0});
      });
}

void RoomLoader::LoadViewRoomThemed(int room, int direction) {
  const float x = kThemedSlide * static_cast<float>(direction);
  // While another room is viewed the current one is already hidden, and then only the viewed room
  // has to slide out.
  if (newRoom && newRoom->activeSelf()) SlideOut(newRoom.Get(), x, false);
  SlideOut(viewedRoom.Get(), x, true);
  viewedRoom = nullptr;
  const RoomSOS* def = StartViewing(room, true);
  if (!def) return;
  // Themed rooms are always built in.
  RRRoom* made = RoomPrefabBuilder::Create(*def, def->roomPrefab, gameObject());
  made->transform().SetPosition({-x, 0, 0});
  engine::Tweens::Move(made->transform(), {0, 0, 0}, kThemedSlideSeconds)->SetEase(engine::Ease::OutBack);
  made->LoadRoom(*def);
  viewedRoom = made->gameObject();
}

namespace {
// Both conditions are needed: in themed mode outside the theme period, prices are judged against
// the ordinary paint.
bool ThemedBalance(const RRenData& data) { return data.IsInThemedMode() && data.IsInThemePeriod(); }
}  // namespace

// Returns a reference, so a caller can change the balance that applies without knowing which one
// it is.
int& RoomLoader::Balance(RRenData& data) { return ThemedBalance(data) ? data.ThemedPaint_2 : data.Paint; }
int RoomLoader::Balance(const RRenData& data) { return ThemedBalance(data) ? data.ThemedPaint_2 : data.Paint; }

void RoomLoader::LoadCurrentRoom() {
  ReData = DataManager::Get<RRenData>();
  if (!ReData) return;
  if (!ReData->IsInThemedMode()) {
    LoadRoom(ReData->CurrentRoom, false);
    return;
  }
  // The renovated room is loaded even if another was visited last, because currentRoomData and the
  // slide back depend on it.
  LoadRoom(ReData->currentThemedRoom_2, true);
  // Room numbers start at 1, so 0 stands for no visit yet and becomes the first room.
  if (ReData->lastVisitedThemedRoom_2 == 0) {
    ReData->lastVisitedThemedRoom_2 = 1;
    ReData->Save();
  }
  ShowSpecifcRoom(ReData->lastVisitedThemedRoom_2);
}

int RoomLoader::GetPrice(const RRTask* task) const {
  if (!task) return kNoPrice;
  const RRenData* data = ReData ? ReData : DataManager::Get<RRenData>();
  if (!data) return kNoPrice;
  // The raise starts above 400, not at it: a task priced 50 costs 50 with a balance of 400 and 200
  // with 401.
  if (!stopPriceIncrease && Balance(*data) > kPriceRaiseAbove) return task->taskPrice * kPriceRaise;
  return task->taskPrice;
}

int RoomLoader::GetMinimumPaintNeeded() const {
  if (!currentRoomData) return -1;
  const RRenData* data = ReData ? ReData : DataManager::Get<RRenData>();
  if (!data) return -1;
  // Stands for no open task, so a price has to be below it to be reported.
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
    // A room number of 0 wraps to a huge index here, which the bounds test turns into -1.
    const size_t index = static_cast<size_t>(data->currentThemedRoom_2 - 1);
    if (index >= data->ThemedRooms_2.size() || data->ThemedRooms_2[index].Completed) return -1;
    m = cheapest(data->CurrentThemedGroup_2);
  } else {
    const size_t index = static_cast<size_t>(data->CurrentRoom - 1);
    if (data->CurrentRoom < 1 || index >= data->Rooms.size() || data->Rooms[index].Completed) return -1;
    m = cheapest(data->CurrentGroup);
    // Main rooms look one group ahead when the current group has no unfinished task; themed rooms
    // stay with the current group.
    if (m == kNone) m = cheapest(data->CurrentGroup + 1);
  }
  return m == kNone ? -1 : m;
}

#ifdef ORBILUNE_DEBUG_BUILD
void RoomLoader::FinishRoomCheat() {
  if (!currentRoomData) {
    engine::Log::Warning("[Rooms] room finish refused: no room on stage");
    return;
  }
  constexpr int kLook = 1;
  for (const auto& task : currentRoomData->tasks) {
    if (task) task->SaveOption(kLook);
  }
  // The record is saved once, after the look has been set on all tasks.
  if (ReData) ReData->Save();
  if (NewRRScreen* screen = NewRRScreen::Instance()) screen->SwitchPurchaseWindow(true);
}
#endif
