#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/LevelMode.h"

// Analytics record of a level start, handed to the publisher SDK. Unset optionals are left out.
struct GameStartedParameters {
  std::string level;
  std::string levelContainer;
  int ordinal = 0;
  int loop = 1;
  std::string levelDefinitionID;
  std::optional<int> progression;
  int levelMoves = 0;
  int additionalMovesGranted = 0;
  std::optional<float> numberOfObjectives;
  LevelMode gameMode = LevelMode::Normal;
  std::optional<std::string> seed;
  nlohmann::ordered_json eventProperties = nlohmann::ordered_json::object();
  nlohmann::ordered_json eventContextProperties = nlohmann::ordered_json::object();
};
