#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/LevelInfo.h"

// Reads level definitions from the JSON assets "Levels/{0}" (classic track) and "DOTS/{0}"
// (main track). A missing or malformed definition is one clear log line and no level.
class LevelLoader {
 public:
  static constexpr std::string_view kClassicTrack = "Levels/{0}";
  static constexpr std::string_view kMainTrack = "DOTS/{0}";
  // Largest board side we accept; real levels stay far below it.
  static constexpr int kMaxGridSize = 20;
  // Most definitions one track is searched for.
  static constexpr int kMaxTrackLength = 5000;

  // "Levels/{0}" with 12 gives "Levels/12".
  static std::string FormatName(std::string_view pattern, int number);
  static std::optional<LevelInfo> LoadClassic(int number);
  static std::optional<LevelInfo> LoadMain(int number);
  // A definition by asset name ("DOTS/12"); the file is that name plus ".json".
  static std::optional<LevelInfo> Load(std::string_view name);
  // Definition number of the track is among the assets (its contents are not checked).
  static bool Exists(std::string_view pattern, int number);

  // The definition in a JSON text; name only labels the log line.
  static std::optional<LevelInfo> FromText(std::string_view text, std::string_view name);
  static std::string ToText(const LevelInfo& info);
};
