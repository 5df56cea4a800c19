#pragma once

#include "meta/rooms/RoomSOS.h"

namespace engine {
class GameObject;
}
class RRRoom;

// Makes a room's scene object from its template: the room component on the root and one task
// object per task, each with one child per part holding one child per look (look 0, the bare
// room, then a look per option picture). Not yet bound to the record (RRRoom::LoadRoom).
class RoomPrefabBuilder {
 public:
  static constexpr const char* kBareLookSprite = "RoomTaskBare";

  static RRRoom* Create(const RoomSOS& room, const RoomSOS::Prefab& prefab, engine::GameObject* parent);
};
