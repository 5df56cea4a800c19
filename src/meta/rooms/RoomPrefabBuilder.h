#pragma once

#include "engine/math/Vector2.h"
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
  static constexpr int kGridColumns = 3;
  static constexpr engine::Vector2 kGridStep{3, 3};  // world units between two tasks

  static RRRoom* Create(const RoomSOS& room, const RoomSOS::Prefab& prefab, engine::GameObject* parent);
};
