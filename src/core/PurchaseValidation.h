#pragma once

#include <optional>
#include <string>

// The store's validation of a completed purchase; the game reads only isRestorationPurchase.
struct PurchaseValidation {
  std::string status;
  std::string originalTransactionId;
  std::optional<bool> isRestorationPurchase;
  std::optional<int> storeStatusCode;
};
