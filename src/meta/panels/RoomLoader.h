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
class Camera;
class GameObject;
}  // namespace engine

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
  engine::Ref<engine::Camera> roomCamera;  // the camera the rooms are seen through
  bool stopPriceIncrease = false;

  // Makes room `roomNumber` (1-based) of the main or the themed catalogue the current room;
  // again for the room on stage does nothing.
  void LoadRoom(int roomNumber, bool themedRoom);
  // Shows another room for viewing, the current one hidden.
  void LoadViewRoom(int room, bool isthemed);
  // Ends viewing: the viewed room goes 0.2 s later, the current one shows again (in themed
  // mode the themed room last looked at).
  void HideViewedRoom();
  // The viewed room gone at once, the current one shown.
  void ResetViewedRooms();

  // --- themed rooms: the arrows slide between them ---
  static constexpr float kThemedSlide = 12;  // world units a themed room slides in from
  static constexpr float kThemedSlideSeconds = 0.5f;
  static constexpr double kThemedLeaving = 1.0;
  // Themed room `roomid`: as the current room when it is the one being renovated, else viewed.
  void ShowSpecifcRoom(int roomid);
  void showNextRoom();
  void showPrevRoom();
  // Slides themed room `room` in from the right (direction -1) or the left (+1).
  void LoadViewRoomThemed(int room, int direction);
  // The arrows offer a neighbour only where one exists.
  bool HasThemedNeighbour(int step) const;
  // The themed room on show: the viewed one, else the current one.
  int ShownThemedRoom() const { return selectedViewRoom > 0 ? selectedViewRoom : selectedRoom; }
  engine::AssetHandlePtr handle;  // the latest room-art load
  static constexpr double kWatchEvery = 3.0;

  // False while a room's art is still on its way (the rooms button waits for it).
  bool handleFinished() const { return !handle || handle->IsDone(); }

  // The paint the prices are judged against: the themed balance in themed mode.
  static int& Balance(Game::Scripts::Data::RRenData& data);
  static int Balance(const Game::Scripts::Data::RRenData& data);
  // The room being renovated on stage: in themed mode the themed one, then the themed room last
  // looked at.
  void LoadCurrentRoom();

  int GetPrice(const RRTask* task) const;
#ifdef ORBILUNE_DEBUG_BUILD
  // Developer tool: every task of the room on stage bought with look 1, then the task shop opens.
  void FinishRoomCheat();
#endif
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
  void StepThemed(int step);
  // The record fetched again and `room` on view; its definition, or null (logged).
  const RoomSOS* StartViewing(int room, bool isthemed);
  // Slides `room` to x and hides (or destroys) it when the move ends.
  void SlideOut(engine::GameObject* room, float x, bool destroy);
  engine::Routine Percentage(engine::AssetHandlePtr load);
  engine::Routine Watchdog(engine::AssetHandlePtr load);
};
