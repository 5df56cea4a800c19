#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/CurrencyUsed.h"
#include "core/GameItemType.h"
#include "core/ItemType.h"
#include "core/PlacementType.h"
#include "core/TransactionType.h"

// The item of an item transaction.
struct ItemTransactionInfo {
  GameItemType itemName = GameItemType::Coin;
  ItemType itemType = ItemType::unknown;
};

// Analytics record of one economy change, handed to the publisher SDK. Unset optionals are
// left out.
struct ItemTransactionParameters {
  std::optional<std::string> level;
  std::optional<std::string> level_definition_id;
  ItemTransactionInfo item;
  TransactionType transactionType = TransactionType::In;
  float unitCost = 0.f;
  float nbUnits = 0.f;
  std::optional<CurrencyUsed> currencyUsed;
  float balance = 0.f;
  std::string iapLocalCurrency;
  PlacementType placement = PlacementType::Shop;
  std::string subPlacement;
  std::string placementId;
  nlohmann::ordered_json eventContextProperties = nlohmann::ordered_json::object();
};
