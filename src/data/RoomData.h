#pragma once

#include <vector>

#include "data/TaskData.h"

namespace Game::Scripts::Data {

// One room of the renovation, created by the rooms screen.
struct RoomData {
  int RoomId = 0;
  std::vector<TaskData> Tasks;
  bool Completed = false;

  // Completed and the tasks from `src` (the room id stays).
  void CopyValues(const RoomData& src) {
    Completed = src.Completed;
    Tasks = src.Tasks;
  }

  template <class V>
  void Fields(V& v) {
    v("RoomId", RoomId);
    v("Tasks", Tasks);
    v("Completed", Completed);
  }
};

}  // namespace Game::Scripts::Data
