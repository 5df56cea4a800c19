/*
 * Holds the coin prices and rewards as plain numbers with built-in defaults, and maps them to and
 * from JSON under the field names. A key missing from the JSON takes its default, so a remote text
 * needs to name only the amounts it changes.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Prices and amounts in coins.
struct EconomyConfig {
  int32_t Gift = 30;  // coins of a gift
  int32_t Booster = 100;  // price of an in-level booster
  int32_t Lives = 100;  // price of refilling lives
  int32_t SkinCommon = 200;
  int32_t SkinRare = 550;
  int32_t SkinEpic = 800;
  // By default only the first three places pay: 150, 100 and 50, while the fourth and fifth give
  // 0.
  int32_t EpisodeRacePrize_1 = 150;  // first prize of the episode race
  int32_t EpisodeRacePrize_2 = 100;
  int32_t EpisodeRacePrize_3 = 50;
  int32_t EpisodeRacePrize_4 = 0;
  int32_t EpisodeRacePrize_5 = 0;
  int32_t BlueTierCoinsBase = 10;
  int32_t BlueTierCoinsMaximumUnits = 4;
  int32_t BlueTierCoinsUnit = 5;
  int32_t SilverTierCoinsBase = 25;
  int32_t SilverTierCoinsMaximumUnits = 6;
  int32_t SilverTierCoinsUnit = 5;
  int32_t GoldTierCoinsBase = 100;
  int32_t GoldTierCoinsMaximumUnits = 15;
  int32_t GoldTierCoinsUnit = 5;
  int32_t WeeklyLB_1 = 250;
  int32_t WeeklyLB_2 = 150;
  int32_t SpeedCoins = 250;  // first-launch coins
  int32_t Shop_NoAdCoins = 1250;  // coins of the store product of that name
  int32_t Shop_yummy = 200;
  int32_t Shop_sweet = 400;
  int32_t Shop_tasty = 1000;
  int32_t Shop_divine = 1000;
  int32_t Shop_beginnerspackage = 250;
  int32_t Shop_master = 500;
  int32_t Shop_mega = 1250;
  int32_t Shop_super = 1500;
  int32_t Shop_legendary = 3750;
  int32_t Shop_giant = 10000;
  int32_t Shop_champion = 20000;
  // The number in the name is not the amount paid: by default each of these five products gives a
  // quarter more, so coin200 gives 250 and coin8000 gives 10000.
  int32_t Shop_coin200 = 250;
  int32_t Shop_coin500 = 625;
  int32_t Shop_coin2000 = 2500;
  int32_t Shop_coin4000 = 5000;
  int32_t Shop_coin8000 = 10000;
};
// A new field must be added to this list too, or it is neither read nor written. Renaming a field
// changes its JSON key.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EconomyConfig,
    Gift, Booster, Lives, SkinCommon, SkinRare, SkinEpic, EpisodeRacePrize_1, EpisodeRacePrize_2,
    EpisodeRacePrize_3, EpisodeRacePrize_4, EpisodeRacePrize_5, BlueTierCoinsBase, BlueTierCoinsMaximumUnits,
    BlueTierCoinsUnit, SilverTierCoinsBase, SilverTierCoinsMaximumUnits, SilverTierCoinsUnit, GoldTierCoinsBase,
    GoldTierCoinsMaximumUnits, GoldTierCoinsUnit, WeeklyLB_1, WeeklyLB_2, SpeedCoins, Shop_NoAdCoins, Shop_yummy,
    Shop_sweet, Shop_tasty, Shop_divine, Shop_beginnerspackage, Shop_master, Shop_mega, Shop_super, Shop_legendary,
    Shop_giant, Shop_champion, Shop_coin200, Shop_coin500, Shop_coin2000, Shop_coin4000, Shop_coin8000)
