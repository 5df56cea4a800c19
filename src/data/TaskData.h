#pragma once

namespace Game::Scripts::Data {

// One task of a room.
struct TaskData {
  int TaskId = 0;
  bool goldItem = false;
  int Option = 0;  // the option chosen; -1 after a reset
  bool freshComplete = false;

  template <class V>
  void Fields(V& v) {
    v("TaskId", TaskId);
    v("goldItem", goldItem);
    v("Option", Option);
    v("freshComplete", freshComplete);
  }
};

}  // namespace Game::Scripts::Data
