#pragma once

#include <string>

#include "engine/core/Callback.h"

class SkipItButton;

// The game's two ways of asking for advertising. A rewarded video answers its callback once:
// true when the reward is earned (after a video, or 1 s after a skip-it ticket was spent in
// its place), the SDK's result after a video, and never when no video was available (the
// player sees "No_Video_Ads" instead). Callers grant only on true. The callbacks are the
// engine's owner-bound callbacks: a caller gone before the answer gets none.
class AdsGameManager {
 public:
  static constexpr const char* kShowSkipItOffer = "ShowSkipItOffer";
  static constexpr const char* kShowSkipItOfferCoolDown = "ShowSkipItOfferCoolDown";
  static constexpr int kSkipItOfferCoolDownLevels = 12;
  static constexpr double kTicketAnswerDelay = 1.0;

  static void ShowRewardedVideo(engine::Callback<bool> onComplete, const std::string& rewardedType,
                                SkipItButton* skipItButton = nullptr);
  static void ShowInterstitial(engine::Callback<> onComplete = {});
};
