#pragma once

#include <string_view>

// One-time copy of the counters that older versions kept in the preference store into the
// records. Runs once every record is loaded.
class DataMigration {
 public:
  static constexpr std::string_view FlagKey = "NakamaMigrationDone";

  // Unless its flag is set: copies the old entries into EconomyData, GameData and SkinsData,
  // saves them and sets the flag. The values are assigned, except that an EconomyData or
  // GameData that was loaded from storage already holds progress (the first run saves both), so
  // it is left alone: a lost flag cannot wipe coins or the level.
  static void CheckMigration();
};
