#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/LevelInfo.h"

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
  // A definition file larger than this is refused unread: the largest board with both layers
  // written out takes well under a tenth of it.
  static constexpr uintmax_t kMaxFileBytes = 1 << 20;
  // Every whole number of a definition (moves, goals, caps, tile values) lies within this bound
  // either way: real levels stay in the hundreds, and the goal counters are summed.
  static constexpr int32_t kMaxCount = 9999;

  // "Levels/{0}" with 12 gives "Levels/12".
  static std::string FormatName(std::string_view pattern, int number);
  static std::optional<LevelInfo> LoadClassic(int number);
  static std::optional<LevelInfo> LoadMain(int number);
  // A definition by asset name ("DOTS/12"); the file is that name plus ".json".
  static std::optional<LevelInfo> Load(std::string_view name);
  // Definition number of the track is among the assets (its contents are not checked).
  static bool Exists(std::string_view pattern, int number);
  // Saga level `level` can be opened directly: below the main track's start its own classic
  // definition is there; from the start on the main track plays the profile's next definition,
  // so the track must have its first.
  static bool SagaLevelExists(int level);

  // The definition in a JSON text; name only labels the log line.
  static std::optional<LevelInfo> FromText(std::string_view text, std::string_view name);
  static std::string ToText(const LevelInfo& info);
};
