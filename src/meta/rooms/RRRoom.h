#pragma once

#include <vector>

#include "data/RRenData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/rooms/RRTask.h"
#include "meta/rooms/RoomSOS.h"

namespace engine {
class GameObject;
}

// The root of a room's scene object: binds its tasks to the room's saved entry, shows the
// room bare and replays its renovation when it is finished.
class RRRoom : public engine::Component {
 public:
  static constexpr double kFirstTaskDelay = 0.5;
  static constexpr double kTaskStep = 0.25;
  static constexpr float kReplayLookSeconds = 0.25f;

  Game::Scripts::Data::RRenData* ReData = nullptr;
  std::vector<engine::Ref<RRTask>> tasks;
  bool twoChoices = false;
  bool singleChoice = false;
  int roomID = 0;  // the saved entry, RoomId - 1
  int MaxRooms = 30;
  bool themed = false;
  engine::Ref<engine::GameObject> eff;  // shown when the replay ends

  // Binds every active task in hierarchy order to the room's saved entry.
  void LoadRoom(const RoomSOS& room);
  // Every task back to look 0 at once.
  void CleanRoom();
  // Each task from look 0 to its saved look, one every 0.25 s from 0.5 s; then `eff` and the
  // win sound, on unscaled time.
  void LoadRoomAnim();

 protected:
  void Awake() override;

 private:
  int SavedOption(const RRTask& task) const;
};
