/*
 * Plain data for one finished level, filled in by whoever reports it.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/GameEndReasonType.h"

// Analytics record of a level end, handed to the publisher SDK. Unset optionals are left out.
struct GameFinishedParameters {
  int gameDuration = 0;
  std::string level;
  std::string levelContainer;
  bool status = false;
  float score = 0.f;
  std::string levelDefinitionID;
  GameEndReasonType gameEndReason = GameEndReasonType::Other;
  // Optional so that an unknown count differs from a real zero: unset is left out, 0 is a value.
  std::optional<int> nbStars;
  std::optional<int> movesUsed;
  std::optional<int> movesLeft;
  std::optional<int> objectivesLeft;
  float softCurrencyUsed = 0.f;
  float hardCurrencyUsed = 0.f;
  int egpsUsed = 0;
  int egpsRvUsed = 0;
  std::optional<int> levelMoves;
  std::optional<int> additionalMovesGranted;
  std::optional<int> egpMoves;
  std::optional<int> nbInGameBoostersUsed;
  // Starts as an empty object rather than JSON null; ordered_json keeps keys in the order they
  // were added.
  nlohmann::ordered_json eventProperties = nlohmann::ordered_json::object();
  nlohmann::ordered_json eventContextProperties = nlohmann::ordered_json::object();
};
