/*
 * Keeps the game's dates in the preference store and works out from them the days away, the
 * daily-login flags and the weekly event window. Awake restores the stored state, but
 * WeekendStartDate and FirstWeekendTime are set by RefreshWeekendDates, which must run before the
 * window and week-number queries. Those queries read the clock anew at each call, and the
 * developer methods move the weekend start and then refresh.
 */
#include "data/TimeManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Calendar.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"

using engine::DateTime;
using engine::DeviceClock;
using engine::Prefs;
using engine::TimeSpan;

namespace {

// An integer with optional blanks around it and an optional sign.
std::optional<int> ParseHours(const std::string& text) {
  std::string_view digits = text;
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so a leading plus is dropped here. "+5" gives 5,
  // while "+-5" keeps its plus and is refused.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // ptr must reach the end, or "12h" would pass as 12. Overflow arrives as an error in ec.
  if (digits.empty() || ec != std::errc() || ptr != end) {
    engine::Log::Warning("Debug weekend: \"" + text + "\" is not a whole number of hours");
    return std::nullopt;
  }
  return value;
}

}  // namespace

void TimeManager::Awake() {
  engine::Objects::DontDestroyOnLoad(gameObject());
  // Measures against the visit stored by an earlier SaveCurrentTime, so it has to run before this
  // run records its own.
  GetTimeDef();
  if (Prefs::HasKey(kIsWeekendDebug)) IsWeekendDebug = Prefs::GetInt(kIsWeekendDebug) == 1;
  if (std::optional<DateTime> debugStart = ReadDate(kDebugWeekendStartDate)) {
    DebugWeekendStartDate = *debugStart;
  } else {
    // Also writes the entry, so a missing or unreadable date is replaced in the store.
    SetDebugWeekendStartDate(DateTime::MinValue);
  }
}

std::optional<DateTime> TimeManager::ReadDate(const char* key) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  std::string text = Prefs::GetString(key);
  std::optional<DateTime> date = engine::PrefDate::FromText(text);
  if (!date) engine::Log::Warning(std::string("TimeManager: \"") + key + "\" holds no date (\"" + text + "\")");
  return date;
}

void TimeManager::WriteDate(const char* key, DateTime date) { Prefs::SetString(key, engine::PrefDate::ToText(date)); }

// --- away time and daily login ---

void TimeManager::GetTimeDef() {
  // No visit recorded yet (first run, or an unreadable entry): nothing to measure.
  std::optional<DateTime> lastVisit = ReadDate(kAwayTime);
  // Daily login is skipped as well, and AwayDays stays 0.
  if (!lastVisit) return;
  AwayDays = (DeviceClock::Now() - *lastVisit).Days();
  RestingBonus();
  DailyLogin();
}

void TimeManager::SaveCurrentTime() { WriteDate(kAwayTime, DeviceClock::Now()); }

void TimeManager::RestingBonus() {
  // Needs three whole days: 2 days 23 hours counts as 2 and sets nothing.
  if (AwayDays > 2) Prefs::SetInt(kAwayExtraMoves, 1);
}

void TimeManager::DailyLogin() {
  std::string last = Prefs::GetString(kSavedRewardLastDate);
  std::string today = DeviceClock::Now().Date().Format(kGeneralDatePattern);
  // The first login only starts the count: the counter is 0 and no new-day flag is set.
  if (last.empty()) {
    Prefs::SetInt(kAwayRewards, 0);
    Prefs::SetString(kSavedRewardLastDate, today);
    return;
  }
  if (last == today) return;
  Prefs::SetString(kSavedRewardLastDate, today);
  // Counts days with a login, not days in a row: a gap of a week still adds 1. The member is set
  // only here, so it stays 0 on a second start the same day.
  AwayRewards = Prefs::GetInt(kAwayRewards) + 1;
  Prefs::SetInt(kAwayRewards, AwayRewards);
  Prefs::SetInt(kNewDayLeaderboard, 1);
  Prefs::SetInt(kNewDayLeaderboard5, 1);
  Prefs::SetInt(kRewardForNextDay, 1);
}

// --- the weekly window ---

void TimeManager::RefreshWeekendDates() {
  if (IsWeekendDebug) {
    WeekendStartDate = DebugWeekendStartDate;
  } else {
    // The week starts on Monday, so five days later is Saturday 00:00.
    WeekendStartDate = engine::Calendar::WeekStart(DeviceClock::Now()).AddDays(5);
  }
  if (std::optional<DateTime> first = ReadDate(kFirstWeekendTime)) {
    FirstWeekendTime = *first;
  } else {
    // Written only when no readable date is stored; later refreshes keep it, or the week numbers
    // would shift.
    FirstWeekendTime = WeekendStartDate;
    WriteDate(kFirstWeekendTime, FirstWeekendTime);
  }
}

// Picks between this week's window and last week's, which padding can stretch past Monday. With 1
// day after, last week's ends on Tuesday 00:00 (S - 4 days), so on Monday at 10:00 it is still the
// one returned.
TimeManager::Window TimeManager::AdjustedWindow(float PaddingDaysBefore, float PaddingDaysAfter) const {
  const DateTime now = DeviceClock::Now();
  const DateTime S = WeekendStartDate;
  // With days after the weekend, last week's window is still running early in the week.
  const DateTime lastWindowEnd = S.AddDays(PaddingDaysAfter - 5);
  const bool late = PaddingDaysAfter > 0 && now < lastWindowEnd;
  Window w;
  // Last week's Saturday is S - 7 days, and the padding before it is taken off as well.
  w.start = late ? S.AddDays(-(PaddingDaysBefore + 7)) : S.AddDays(-PaddingDaysBefore);
  if (PaddingDaysAfter <= 0) {
    w.end = S.AddDays(2);
  } else {
    w.end = late ? lastWindowEnd : S.AddDays(PaddingDaysAfter + 2);
  }
  return w;
}

bool TimeManager::IsWeekend(float PaddingDaysBefore, float PaddingDaysAfter) const {
  const DateTime now = DeviceClock::Now();
  Window w = AdjustedWindow(PaddingDaysBefore, PaddingDaysAfter);
  // Both ends are exclusive.
  return now > w.start && now < w.end;
}

TimeSpan TimeManager::GetTimeToWeekendEnd(float PaddingDaysAfter) const {
  // The padding before does not affect the end, so 0 will do. The result is negative once the
  // window has closed.
  return AdjustedWindow(0, PaddingDaysAfter).end - DeviceClock::Now();
}

TimeSpan TimeManager::GetTimeToWeekendStart(float PaddingDaysBefore) const {
  // Measures to this week's start even while last week's window runs, and turns negative after it.
  return WeekendStartDate.AddDays(-PaddingDaysBefore) - DeviceClock::Now();
}

bool TimeManager::TryUpdateWeekendIndex(float PaddingDaysAfter) const {
  // The same moment as lastWindowEnd in AdjustedWindow; the two must change together.
  return DeviceClock::Now() > WeekendStartDate.AddDays(PaddingDaysAfter - 5);
}

int TimeManager::GetCurrentWeekIndex() const {
  // Five days before the first Saturday is the Monday that opens week 0. Nine and a half days
  // after it gives 9 / 7 = 1.
  TimeSpan sinceWeekZero = DeviceClock::Now() - FirstWeekendTime.AddDays(-5);
  int days = static_cast<int>(std::floor(static_cast<float>(sinceWeekZero.TotalDays())));
  return days / 7;
}

DateTime TimeManager::LatestDate(DateTime FirstDate, DateTime SecondDate) {
  return FirstDate > SecondDate ? FirstDate : SecondDate;
}

// --- developer mode ---

void TimeManager::SetWeekendDebug(bool value) {
  IsWeekendDebug = value;
  Prefs::SetInt(kIsWeekendDebug, value ? 1 : 0);
}

void TimeManager::SetDebugWeekendStartDate(DateTime date) {
  DebugWeekendStartDate = date;
  WriteDate(kDebugWeekendStartDate, date);
}

void TimeManager::DebugStartWeekend(const std::string& fieldText) {
  std::optional<int> hours = ParseHours(fieldText);
  if (!hours) return;
  // Must come before the refresh, which uses the debug date only while this flag is set.
  SetWeekendDebug(true);
  // "3" means the weekend began 3 hours ago, "-3" that it begins in 3 hours.
  SetDebugWeekendStartDate(DeviceClock::Now().AddHours(-*hours));
  RefreshWeekendDates();
  UpdateDebugTimeText();
}

void TimeManager::DebugEndWeekend(const std::string& fieldText) {
  std::optional<int> hours = ParseHours(fieldText);
  if (!hours) return;
  // A positive number ends the unpadded weekend that many hours ago: with "3" the start is now + 5
  // days - 3 hours, so last week's window ended at start - 5 days. Zero or less ends it ahead:
  // "-3" gives now - 2 days + 3 hours, and start + 2 days is 3 hours from now.
  SetDebugWeekendStartDate(DeviceClock::Now().AddDays(*hours > 0 ? 5 : -2).AddHours(-*hours));
  RefreshWeekendDates();
  UpdateDebugTimeText();
}

void TimeManager::DebugResetWeekendDate() {
  SetDebugWeekendStartDate(DeviceClock::Now().AddDays(5));
  RefreshWeekendDates();
  UpdateDebugTimeText();
}

void TimeManager::UpdateDebugTimeText() {
  if (!IsWeekendDebug) {
    DebugTimeText = "/";
    return;
  }
  // Halves round to even.
  int h = static_cast<int>(std::nearbyint(static_cast<float>(GetTimeToWeekendStart(0).TotalHours())));
  // The sign is relative to the start: 12 hours before it reads "Weekend - 12h", 3 hours after it
  // "Weekend + 3h".
  DebugTimeText = std::string("Weekend ") + (h > 0 ? "-" : "+") + " " + std::to_string(std::abs(h)) + "h";
}
