#pragma once

#include "core/ProductReceivedInfo.h"
#include "core/PurchaseValidation.h"
#include "core/QuorlanPurchaseFailureReason.h"

// Receives every store purchase outcome, restored purchases included (the shop implements it).
class IPurchaseDelegateWithInfo {
 public:
  virtual ~IPurchaseDelegateWithInfo() = default;
  virtual void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) = 0;
  virtual void OnPurchaseFailure(QuorlanPurchaseFailureReason reason, const ProductReceivedInfo& product) = 0;
};
