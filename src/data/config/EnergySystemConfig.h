/*
 * Holds the energy defaults and maps them to and from JSON by field name. The registry lists this
 * class with fetched set to false, yet its entry can be replaced from JSON, written out and reset
 * like the others.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// The energy system. Never fetched remotely; only InitialValue is read (the starting
// GameData.Energy).
struct EnergySystemConfig {
  bool EnergySystem = false;
  int32_t InitialValue = 400;
  int32_t CostPerPlay = 15;
  int32_t CostPerPlayReduced = 10;
  int32_t PlayMoreDurationMinutes = 30;
  int32_t EnergyRVCooldownMinutes = 5;
  int32_t MaximumCap = 200;
  int32_t RVEnergyCount = 15;
  int32_t BuyEnergyCount = 200;
  int32_t BuyEnergyPrice = 200;
  int32_t AddEnergy = 1;
  int32_t MinutesToAddEnergy = 1;
  int32_t IAPEnergyAmount = 1000;
  int32_t GiftBoxEnergy = 15;
  int32_t DailyBlueTierReward = 15;
  int32_t DailySilverTierReward = 30;
  int32_t DailyGoldTierReward = 50;
};
// Missing keys take the defaults above: {"InitialValue": 300} leaves CostPerPlay at 15.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnergySystemConfig,
    EnergySystem, InitialValue, CostPerPlay, CostPerPlayReduced, PlayMoreDurationMinutes, EnergyRVCooldownMinutes,
    MaximumCap, RVEnergyCount, BuyEnergyCount, BuyEnergyPrice, AddEnergy, MinutesToAddEnergy, IAPEnergyAmount,
    GiftBoxEnergy, DailyBlueTierReward, DailySilverTierReward, DailyGoldTierReward)
