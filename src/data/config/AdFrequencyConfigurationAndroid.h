/*
 * Holds the default ad pacing and maps it to and from JSON by field name.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Interstitial advertising pacing, handed to the SDK facade after start-up.
struct AdFrequencyConfigurationAndroid {
  int32_t delayInSecondsBeforeFirstInterstitialAd = 120;
  int32_t delayInSecondsBetweenInterstitialAds = 90;
  int32_t maxGamesBetweenInterstitialAds = 3;
  int32_t delayInSecondsBetweenRewardedVideoAndInterstitial = 80;
  bool enableReplaceRewardedIfInterstitialCpmHigher = true;  // unused
};
// A key missing from the JSON takes the default above: {"maxGamesBetweenInterstitialAds": 5} still
// gives delays of 120, 90 and 80 seconds.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdFrequencyConfigurationAndroid,
    delayInSecondsBeforeFirstInterstitialAd, delayInSecondsBetweenInterstitialAds, maxGamesBetweenInterstitialAds,
    delayInSecondsBetweenRewardedVideoAndInterstitial, enableReplaceRewardedIfInterstitialCpmHigher)
