#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The piggy bank.
struct PiggyBankConfig {
  bool PiggyBank = true;
  int32_t PiggyBankFeatureStartLevel = 10;
  bool BreakableWhenMaxedOnly = true;  // the bank can be broken only when full
  int32_t PiggyBankBreakableCapacity = 300;  // balance from which the bank can be broken
  int32_t PiggyBankMaximumCapacity = 1000;
  int32_t CoinsForOneStar = 1;  // coins added per star won
  bool PiggyBankTweakOptimization = true;  // forced false at start-up when store purchases are unavailable
  int32_t PiggyBankRVCoins = 300;  // coins of breaking the bank with a rewarded video
  int32_t PiggyBankRVPopupLevelsCooldown = 10;
  int32_t PiggyBankFullPopupLevelsCooldown = 10;
  bool PiggyBankUpgrades = false;
  bool DynamicCap = true;  // the capacity grows with banks bought
  int32_t BaseCapacity = 1000;
  int32_t DeltaCapacity = 500;  // capacity added per bank bought
  int32_t DynamicMaximumCapacity = 2000;
  bool DynamicPricing = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PiggyBankConfig,
    PiggyBank, PiggyBankFeatureStartLevel, BreakableWhenMaxedOnly, PiggyBankBreakableCapacity,
    PiggyBankMaximumCapacity, CoinsForOneStar, PiggyBankTweakOptimization, PiggyBankRVCoins,
    PiggyBankRVPopupLevelsCooldown, PiggyBankFullPopupLevelsCooldown, PiggyBankUpgrades, DynamicCap, BaseCapacity,
    DeltaCapacity, DynamicMaximumCapacity, DynamicPricing)
