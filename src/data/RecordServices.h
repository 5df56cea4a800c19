#pragma once

#include <functional>
#include <optional>

namespace Game::Scripts::Data {

// What the records need of subsystems that come later: each entry starts with what the game
// does without them and is pointed at the real service by the subsystem that owns it.
struct RecordServices {
  // QuestsUtils.AddWeeklyQuestValue (the weekly quests).
  static inline std::function<void(int, int)> AddWeeklyQuestValue = [](int, int) {};
  // The number of main rooms in the room catalogue (meta/rooms points it there at every start);
  // nullopt without a readable catalogue.
  static inline std::function<std::optional<int>()> RoomsCollectionCount = [] { return std::optional<int>(); };
};

}  // namespace Game::Scripts::Data
