#pragma once

#include <optional>
#include <string>

#include "core/SingletonMB.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// The game's calendar on the device's local clock: how long the player was away, the daily-login
// flags, and the weekly window (the weekend, Saturday 00:00 to Monday 00:00) that the live events
// stretch with padding days before and after. Lives in the first scene for the whole run.
class TimeManager : public SingletonMB<TimeManager> {
 public:
  static constexpr const char* kAwayTime = "AwayTime";
  static constexpr const char* kAwayExtraMoves = "AwayExtraMoves";
  static constexpr const char* kSavedRewardLastDate = "SavedRewardLastDate";
  static constexpr const char* kAwayRewards = "AwayRewards";
  static constexpr const char* kNewDayLeaderboard = "NewDayLeaderboard";
  static constexpr const char* kNewDayLeaderboard5 = "NewDayLeaderboard5";
  static constexpr const char* kRewardForNextDay = "RewardForNextDay";
  static constexpr const char* kFirstWeekendTime = "FirstWeekendTime";
  static constexpr const char* kIsWeekendDebug = "IsWeekendDebug";
  static constexpr const char* kDebugWeekendStartDate = "DebugWeekendStartDate";
  // The device culture's general date pattern; "SavedRewardLastDate" holds a midnight in it.
  static constexpr const char* kGeneralDatePattern = "M/d/yyyy h:mm:ss tt";

  int AwayDays = 0;     // whole days since the last recorded visit, 0 when unknown
  int AwayRewards = 0;  // the "AwayRewards" counter when this start saw a new day, else 0
  engine::DateTime FirstWeekendTime;  // origin of the week number, fixed once written
  engine::DateTime WeekendStartDate;  // Saturday 00:00 of this Monday-to-Sunday week
  bool IsWeekendDebug = false;        // developer mode: the weekend starts at DebugWeekendStartDate
  engine::DateTime DebugWeekendStartDate = engine::DateTime::MinValue;
  // What the developer time label shows ("Debug Time:\n" + this); see UpdateDebugTimeText.
  std::string DebugTimeText = "/";

  // Away days and daily login; runs once when the manager is created.
  void GetTimeDef();
  // Records now as the last visit; the menu and the level scenes call it when they open.
  void SaveCurrentTime();
  void RestingBonus();
  void DailyLogin();

  void RefreshWeekendDates();
  // Padding days are fractional days added before the Saturday start and after the Monday end.
  bool IsWeekend(float PaddingDaysBefore, float PaddingDaysAfter) const;
  engine::TimeSpan GetTimeToWeekendEnd(float PaddingDaysAfter) const;
  engine::TimeSpan GetTimeToWeekendStart(float PaddingDaysBefore) const;
  // True once this week's window, not last week's stretched one, is the one in force.
  bool TryUpdateWeekendIndex(float PaddingDaysAfter) const;
  // Whole weeks since the Monday before the first recorded weekend start.
  int GetCurrentWeekIndex() const;
  engine::DateTime GetWeekendStartDate() const { return WeekendStartDate; }
  static engine::DateTime LatestDate(engine::DateTime FirstDate, engine::DateTime SecondDate);

  // Developer menu.
  bool GetWeekendDebug() const { return IsWeekendDebug; }
  void SetWeekendDebug(bool value);
  engine::DateTime GetDebugWeekendStartDate() const { return DebugWeekendStartDate; }
  void SetDebugWeekendStartDate(engine::DateTime date);
  // The field holds whole hours; text that is not an integer does nothing.
  void DebugStartWeekend(const std::string& fieldText);
  void DebugEndWeekend(const std::string& fieldText);
  void DebugResetWeekendDate();
  void UpdateDebugTimeText();

 protected:
  void Awake() override;

 private:
  struct Window {
    engine::DateTime start;
    engine::DateTime end;
  };
  Window AdjustedWindow(float PaddingDaysBefore, float PaddingDaysAfter) const;
  // A date entry of the preference store; nullopt when missing, logged when unreadable.
  static std::optional<engine::DateTime> ReadDate(const char* key);
  static void WriteDate(const char* key, engine::DateTime date);
};
