#pragma once

#include <string>
#include <vector>

// One room of a catalogue, as authored in assets/Rooms/Rooms.json. A room's art is built in
// (`roomPrefab`, created from this definition) or a downloadable bundle named `roomAssetPrefab`.
struct RoomSOS {
  // One task object of the room's template.
  struct TaskPrefab {
    int taskID = 0;      // 1..Tasks: the saved entry taskID - 1
    int taskGroup = 1;   // 1..Group: the group in which it is offered
    std::string taskName;
    int taskPrice = 100;  // base price in paint
    bool isObject = true;  // furniture switched whole; false: a surface that cross-fades
    std::vector<std::string> optionSprites;  // one picture per choosable look
    int parts = 1;  // objects that make up one look (all switched together)

    template <class V>
    void Fields(V& v) {
      v("taskID", taskID);
      v("taskGroup", taskGroup);
      v("taskName", taskName);
      v("taskPrice", taskPrice);
      v("isObject", isObject);
      v("optionSprites", optionSprites);
      v("parts", parts);
    }
  };
  // A piece that shows the look chosen for a task of an earlier room (default, then looks 1-3).
  struct CarryOverPrefab {
    int sourceRoom = 0;
    int sourceTaskID = 0;
    bool themed = false;
    std::vector<std::string> looks;  // four pictures

    template <class V>
    void Fields(V& v) {
      v("sourceRoom", sourceRoom);
      v("sourceTaskID", sourceTaskID);
      v("themed", themed);
      v("looks", looks);
    }
  };
  // The room's scene object: the room component's flags and its task objects.
  struct Prefab {
    bool twoChoices = false;    // the picker hides its second choice
    bool singleChoice = false;  // every bought task gets look 1 without a picker
    std::vector<TaskPrefab> tasks;
    std::vector<CarryOverPrefab> carryOvers;

    template <class V>
    void Fields(V& v) {
      v("twoChoices", twoChoices);
      v("singleChoice", singleChoice);
      v("tasks", tasks);
      v("carryOvers", carryOvers);
    }
  };

  int RoomId = 0;  // position in its catalogue + 1
  std::string roomName;  // translation key of the title
  std::string uiSprite;  // picture on the map card
  int Tasks = 12;
  int Group = 5;  // number of task groups, the number of the last one
  bool isInGameRoom = true;
  bool themedRoom = false;
  Prefab roomPrefab;
  std::string roomAssetPrefab;  // bundle key of a downloadable room

  template <class V>
  void Fields(V& v) {
    v("RoomId", RoomId);
    v("roomName", roomName);
    v("uiSprite", uiSprite);
    v("Tasks", Tasks);
    v("Group", Group);
    v("isInGameRoom", isInGameRoom);
    v("themedRoom", themedRoom);
    v("roomPrefab", roomPrefab);
    v("roomAssetPrefab", roomAssetPrefab);
  }
};
