#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Routine.h"
#include "engine/present/AssetCatalogue.h"
#include "data/RRenData.h"
#include "engine/core/Ref.h"
#include "meta/rooms/RRRoom.h"
#include "meta/rooms/RoomSOS.h"

namespace engine {
class GameObject;
}

// Puts a room on stage (the room being renovated, or another one for viewing) and answers the
// renovation screen's two paint questions: a task's price and the cheapest task open now.
class RoomLoader : public SingletonMB<RoomLoader> {
 public:
  static constexpr int kNoPrice = 99999;
  static constexpr int kPriceRaiseAbove = 400;  // a balance above this pays four times the price
  static constexpr int kPriceRaise = 4;

  Game::Scripts::Data::RRenData* ReData = nullptr;
  int selectedRoom = 0;
  engine::Ref<RRRoom> currentRoomData;
  int MaxRooms = 30;
  engine::Ref<engine::GameObject> newRoom;
  engine::Ref<engine::GameObject> viewedRoom;
  int selectedViewRoom = 0;
  bool themed = false;
  engine::Ref<engine::GameObject> treasureRoom;
  bool stopPriceIncrease = false;

  // Makes room `roomNumber` (1-based) of the main or the themed catalogue the current room;
  // again for the room on stage does nothing.
  void LoadRoom(int roomNumber, bool themedRoom);
  // Shows another room for viewing, the current one hidden.
  void LoadViewRoom(int room, bool isthemed);
  // Ends viewing: the viewed room goes 0.2 s later, the current one shows again.
  void HideViewedRoom();
  engine::AssetHandlePtr handle;  // the latest room-art load
  static constexpr double kWatchEvery = 3.0;

  // False while a room's art is still on its way (the rooms button waits for it).
  bool handleFinished() const { return !handle || handle->IsDone(); }

  int GetPrice(const RRTask* task) const;
  // The lowest price among the tasks open now, or -1.
  int GetMinimumPaintNeeded() const;

 protected:
  void OnEnable() override;

 private:
  // A built-in room at once; a downloaded one through the asset catalogue (null for now).
  engine::GameObject* Create(const RoomSOS& room, bool viewed);
  // The room object from its downloaded template, as the current or the viewed room.
  void CreateDownloaded(const RoomSOS& room, const std::string& text, bool viewed);
  void LoadDownloaded(const RoomSOS& room, bool viewed);
  engine::Routine Percentage(engine::AssetHandlePtr load);
  engine::Routine Watchdog(engine::AssetHandlePtr load);
};
