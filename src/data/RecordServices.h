#pragma once

#include <functional>
#include <optional>

namespace Game::Scripts::Data {

// What the records read of other subsystems: configuration switches, the quest reports and
// the rooms screen. Each entry starts with the built-in behaviour (the configuration
// defaults, no quest progress, no rooms screen) and is pointed at the real service by the
// subsystem that owns it when that comes up.
struct RecordServices {
  // EnergySystemConfig.InitialValue: the starting GameData.Energy.
  static inline std::function<int()> InitialEnergy = [] { return 400; };
  // RRenConfigs.Themed2 and RRenConfigs.CapPaint.
  static inline std::function<bool()> Themed2 = [] { return false; };
  static inline std::function<bool()> CapPaint = [] { return true; };
  // QuestsConfig.WeeklyQuests and QuestsConfig.DailyQuests.
  static inline std::function<bool()> WeeklyQuests = [] { return true; };
  static inline std::function<bool()> DailyQuests = [] { return false; };
  // QuestsUtils.AddWeeklyQuestValue and QuestsUtils.AddDailyQuestValue.
  static inline std::function<void(int, int)> AddWeeklyQuestValue = [](int, int) {};
  static inline std::function<void(int, int)> AddDailyQuestValue = [](int, int) {};
  // The number of rooms in the rooms screen's collection; nullopt while that screen does not
  // exist (NewRRScreen.Instance is null outside the menu scene).
  static inline std::function<std::optional<int>()> RoomsCollectionCount = [] { return std::optional<int>(); };
};

}  // namespace Game::Scripts::Data
