#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// A piece of a later room that shows the look the player chose for a task of an earlier room:
// look 1, 2 or 3 of that task, or the default one while it is unbought (or bought bare).
class CarryOverAsset : public engine::Component {
 public:
  static constexpr size_t kLooks = 4;

  engine::Ref<engine::GameObject> defaultOption, option1, option2, option3;
  int sourceRoom = 0;  // RoomId of the earlier room
  int sourceTaskID = 0;
  bool themed = false;  // the earlier room is a themed one

  // The look object for a saved option.
  engine::GameObject* LookFor(int option) const;

 protected:
  void OnEnable() override;

 private:
  engine::Routine ShowSavedLook();
};
