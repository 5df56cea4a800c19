#include "menu/LivesButton.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "data/EconomyManager.h"
#include "core/Localization.h"
#include "data/ABTestManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/pass/CollectorsPassUtils.h"
#include "menu/AddLiveButton.h"
#include "menu/MenuManager.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"

namespace {
constexpr engine::LogTag kLogTag{"Lives"};
}  // namespace

using engine::DateTime;
using engine::DeviceClock;
using engine::Prefs;
using engine::TimeSpan;

namespace {
const TimeSpan kRefillPeriod = TimeSpan::FromMinutes(LivesButton::kRefillMinutes);
}  // namespace

int LivesButton::GetMaximumLives() { return CollectorsPassUtils::GetMaximumLives(); }

int LivesButton::StoredLives() { return Prefs::GetInt(kLives, 0); }

void LivesButton::SetLives(int lives) {
  Prefs::SetInt(kLives, std::max(0, lives));
  Prefs::Save();
}

void LivesButton::SpendStoredLife() {
  const int lives = StoredLives();
  if (lives <= 0) return;
  StartRefillIfFull(lives, GetMaximumLives());
  SetLives(lives - 1);
}

// A stored due time from an earlier period would otherwise count as long past.
void LivesButton::StartRefillIfFull(int lives, int maximum) {
  if (lives >= maximum) SetDueTime(DeviceClock::Now() + kRefillPeriod);
}

bool LivesButton::UnlimitedLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives();
}

std::optional<DateTime> LivesButton::DueTime() {
  if (!Prefs::HasKey(kSysString)) return std::nullopt;
  std::optional<DateTime> due = engine::PrefDate::FromText(Prefs::GetString(kSysString, ""));
  if (!due) engine::Log::Warning(kLogTag, "the stored refill time cannot be read; no refill is counted from it");
  return due;
}

void LivesButton::SetDueTime(DateTime due) { Prefs::SetString(kSysString, engine::PrefDate::ToText(due)); }

void LivesButton::Save() { SetLives(std::min(Lives + landing_, MaximumLives)); }

void LivesButton::OnEnable() {
  landing_ = 0;  // what was on its way is in the stored count
  MaximumLives = GetMaximumLives();
  Lives = StoredLives();
  if (Lives > MaximumLives) {
    Lives = MaximumLives;
    Save();
  }
  if (Prefs::GetInt(kFirstRunLives, 0) == 0) {
    Lives = MaximumLives;
    Prefs::SetInt(kFirstRunLives, 1);
    Save();
  } else {
    FirstTimeDef();
  }
  UpdateStats();
}

// The lives that came back while the game was closed; the due time stays, so a period already
// over brings its own life at the first countdown step.
void LivesButton::FirstTimeDef() {
  if (Lives >= MaximumLives) return;
  std::optional<DateTime> due = DueTime();
  if (!due) {
    // No period to count from: the lives are full, and saved so, so that the play button
    // (which reads the stored count) agrees with what the widget shows.
    Lives = MaximumLives;
    Save();
    return;
  }
  currentDate = DeviceClock::Now();
  const double elapsed = (currentDate - (*due - kRefillPeriod)).TotalMinutes();
  int gained = 0;
  for (int step = 1; step <= kCatchUpSteps; ++step) {
    if (elapsed > kRefillMinutes * step) ++gained;
  }
  Lives = std::min(Lives + gained, MaximumLives);
  Save();
}

void LivesButton::UpdateStats() {
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
  if (numberText) numberText->SetText(std::to_string(Lives));
  if (Plus) Plus->SetActive(true);
  const bool unlimited = UnlimitedLives();
  if (Lives < MaximumLives || unlimited) {
    engine::Scheduler::After(1.0, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .repeatEvery = 1.0});
    UpdateTimer();  // the first step runs at once
    return;
  }
  if (statsText) statsText->SetText(Localization::GetTranslation("Full"));
}

void LivesButton::UpdateTimer() {
  if (UnlimitedLives()) {
    UpdateInfiLives();
    return;
  }
  GetTimeDef();
}

void LivesButton::GetTimeDef() {
  std::optional<DateTime> due = DueTime();
  if (!due) return;
  const DateTime lastSeen = currentDate;
  currentDate = DeviceClock::Now();
  if (*due - currentDate > kRefillPeriod) {
    // The clock was set back: the period restarts from now rather than running for hours.
    engine::Log::Info(kLogTag, "the device clock went back; the refill period restarts");
    due = currentDate + kRefillPeriod;
    SetDueTime(*due);
  }
  const TimeSpan remaining = *due - currentDate;
  if (statsText) statsText->SetText(CountdownText(remaining));
  if (remaining.Ticks() <= 0) {
    // Each whole period that passed since the due time, and since the last reading (the catch-up
    // counted those before it), brings its life as well: the game sat in the background, or the
    // clock went forward, while the menu stayed open.
    const TimeSpan late = currentDate - std::max(*due, lastSeen);
    const int64_t overdue = std::clamp<int64_t>(late.Ticks() / kRefillPeriod.Ticks(), 0, kCatchUpSteps);
    Lives = std::min(Lives + 1 + static_cast<int>(overdue), MaximumLives);
    SetDueTime(currentDate + kRefillPeriod);
    Save();  // the life and its new period in one write
    UpdateStats();
  }
}

std::string LivesButton::CountdownText(TimeSpan remaining) {
  if (remaining.Ticks() < 0) remaining = TimeSpan(0);
  const int seconds = remaining.Seconds();
  return std::to_string(remaining.Minutes()) + (seconds <= 9 ? ":0" : ":") + std::to_string(seconds);
}

std::string LivesButton::UnlimitedText(int secondsLeft) {
  const TimeSpan left = TimeSpan::FromSeconds(std::max(0, secondsLeft));
  if (left.Days() >= 1) return std::to_string(left.Days()) + "d " + TimerUtils::AdjustTimerField(left.Hours()) + "h";
  if (left.Hours() >= 1) return TimerUtils::AdjustTimerField(left.Hours()) + "h " + TimerUtils::AdjustTimerField(left.Minutes()) + "m";
  return TimerUtils::AdjustTimerField(left.Minutes()) + "m " + TimerUtils::AdjustTimerField(left.Seconds()) + "s";
}

void LivesButton::UpdateInfiLives() {
  EconomyManager* economy = EconomyManager::Instance();
  const int secondsLeft = economy ? economy->GetInfinitLivesSec() : 0;
  if (secondsLeft <= 0) {
    if (Plus) Plus->SetActive(true);
    if (numberText) numberText->SetText(std::to_string(MaximumLives));
    if (statsText) statsText->SetText(Localization::GetTranslation("Full"));
    return;
  }
  if (Plus) Plus->SetActive(false);
  if (numberText) numberText->SetText("\u221E");
  if (statsText) statsText->SetText(UnlimitedText(secondsLeft));
}

void LivesButton::LessLive() {
  const int stored = std::min(Lives + landing_, MaximumLives);
  if (UnlimitedLives() || stored <= 0) return;
  StartRefillIfFull(stored, MaximumLives);
  if (Lives > 0) {
    --Lives;
  } else {
    --landing_;  // the life spent is one still in flight
  }
  Save();  // with the new period, in one write
  UpdateStats();
}

void LivesButton::AddLive() {
  engine::Transform& t = transform();
  engine::Tweens::Scale(t, 1.2f, 0.1f)->SetLink(gameObject());
  engine::Tweens::Scale(t, 1.0f, 0.5f)->SetDelay(0.1f)->SetEase(engine::Ease::OutElastic)->SetLink(gameObject());
  if (landing_ > 0) --landing_;
  Lives = std::min(Lives + 1, MaximumLives);
  Save();
  UpdateStats();
}

void LivesButton::LiveOnTheWay() {
  if (Lives + landing_ >= MaximumLives) return;
  ++landing_;
  Save();
}

void LivesButton::AddFullLives(AddLiveButton* liveB) {
  EconomyManager* economy = EconomyManager::Instance();
  MenuManager* menu = MenuManager::Instance();
  const int price = ABTestManager::EconomyConfig.Lives;
  if (!economy || economy->GetCoins() < price) {
    if (menu) menu->AddLabelRed(Localization::GetTranslation("Need_coins"));
    return;
  }
  // The lives are stored before the coins are taken: a kill between the two writes must not
  // leave the refill paid for and the lives still to fly.
  landing_ = std::max(0, MaximumLives - Lives);
  Save();
  economy->SetCoins(-price, 0, CurrencyUsed::Non, "", PlacementType::ExtraLives, "", "", 0);
  if (menu) menu->UpdateCoinText();
  engine::Ref<AddLiveButton> button = liveB;
  for (int i = 0; i < MaximumLives; ++i) {
    engine::Scheduler::After(kFlightSpacing * i, [button] {
      if (button) button->AddNewLive();
    }, this);
  }
  engine::Scheduler::After(kFlightSpacing * MaximumLives, [] {
    if (MenuManager* m = MenuManager::Instance()) m->HideNoLives(true);
  }, this);
  if (menu) menu->HideNoLives(false);
}

void LivesButton::GetLives() {
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  // While unlimited lives run the stored count stays below the maximum until the next menu start;
  // a refill then would take the coins for nothing.
  if (Lives >= MaximumLives || UnlimitedLives()) {
    menu->AddLabelRed(Localization::GetTranslation("M_Lives_Full"));
  } else {
    menu->ShowNoLives();
  }
}

void LivesButton::OnCollectorsPassExpired() {
  Lives = std::min(Lives, 5);
  MaximumLives = 5;
  Save();
  UpdateStats();
}

void LivesButton::OnApplicationQuit() {
  SingletonMB<LivesButton>::OnApplicationQuit();
  ScheduleLivesFullNotice();
}

// The moment the last missing life comes back.
void LivesButton::ScheduleLivesFullNotice() {
  const int missing = MaximumLives - Lives;
  if (missing <= 0) return;
  std::optional<DateTime> due = DueTime();
  if (!due) return;
  NotificationsManager* notices = NotificationsManager::Instance();
  if (!notices) return;
  const TimeSpan sinceDue = DeviceClock::Now() - *due;
  const int m = std::abs(sinceDue.Minutes());
  const int s = std::abs(sinceDue.Seconds());
  const int M = m + (missing - 1) * kRefillMinutes;
  notices->CreateNotification(NotificationsUtils::LIVES_FULL_NOTIFICATION_ID,
                              Localization::GetTranslation("Lives_Full_Notification_Title"),
                              Localization::GetTranslation("Lives_Full_Notification_Body"),
                              TimeSpan(0, M / 60, M % 60, s));
}
