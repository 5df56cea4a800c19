#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "menu/MenuEvents.h"

namespace engine {
class Text;
}  // namespace engine

// The menu's weekend win-streak banner: on streak days, for players far enough into the saga,
// it counts down to the end of the weekend (the coming Monday 00:00 on the device's clock). The
// streak itself ("StreakDots") is kept by the level session and StreakManager; the banner only
// tells the player how long the weekend still runs.
class WinStreakEvent : public SingletonMB<WinStreakEvent> {
 public:
  static constexpr const char* kBanner = "WinStreakBanner";
  static constexpr double kTick = 1.0;

  engine::Ref<engine::Text> TimerText;
  engine::DateTime EndDate;

  // Saturday or Sunday (or every day when so configured), the feature on, and the player's
  // cleared level at least the streak's start level. The developer's forced streak plays no part.
  static bool IsShown(engine::DateTime localNow);
  // Today 00:00 plus (8 - day of week) mod 7 days: the coming Monday 00:00 (on a Monday, that
  // day's 00:00, already past).
  static engine::DateTime EndDateFor(engine::DateTime localNow);
  // "{0}d {1}h", "{0}h {1}m" or "{0}m {1}s", every number with two digits; a span below zero
  // reads as zero.
  static std::string TimerTextFor(engine::TimeSpan left);
  static std::string AdjustTimerField(int value);
  // The time left until EndDate by the real passing of time (a daylight-saving change inside the
  // weekend counts).
  engine::TimeSpan Remaining() const;

  // One step of the countdown: writes the time left and, while EndDate lies ahead, runs again
  // a second later.
  void UpdateLockedOffersTimer();

  // The banner on the home page, between the saga map and the play button.
  static void Build(const MenuEvents::Places& places);

 protected:
  void Start() override;
};
