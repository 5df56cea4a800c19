/*
 * Reasons handed to the purchase delegate; the numbers are cast straight from the SDK's enum and
 * must match it.
 */
#pragma once

// Why a store purchase failed.
enum class QuorlanPurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  IAPValidationFailed = 7,
  IAPValidationAbortedEmptyReceipt = 8,
  NotInitialized = 9,
  Unknown = 10,
};
