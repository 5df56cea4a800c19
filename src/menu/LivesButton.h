#pragma once

#include <optional>
#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class AddLiveButton;

// The lives of the top bar and their owner: the count (preference "Lives"), the maximum, the
// refill of one life every 30 minutes on the device clock with the catch-up after time away,
// the unlimited-lives countdown, spending a life at level start, refilling for coins and the
// lives-full notice scheduled when the game quits. The level scene writes "Lives" directly; the
// count is read again each time the widget is enabled.
//
// Every change of the count is on disk when the call returns: a life spent at level start stays
// spent if the game is killed inside the level, and a life paid for or earned is stored when it
// is paid or earned, before its flight lands on the widget.
class LivesButton : public SingletonMB<LivesButton> {
 public:
  static constexpr const char* kLives = "Lives";
  static constexpr const char* kFirstRunLives = "FirstRunLives";
  static constexpr const char* kSysString = "sysString";  // due time of the next life
  static constexpr int kRefillMinutes = 30;
  static constexpr int kCatchUpSteps = 5;  // thresholds 30, 60 ... 150 minutes
  static constexpr float kFlightSpacing = 0.2f;

  int Lives = 0;
  int MaximumLives = 5;
  engine::Ref<engine::Text> numberText;
  engine::Ref<engine::Text> statsText;
  engine::Ref<engine::GameObject> Plus;
  engine::Ref<engine::GameObject> iconTran;  // where flying lives land
  engine::Ref<engine::GameObject> liveParticle;
  engine::DateTime currentDate;

  // 5, or 8 while the collectors pass runs.
  static int GetMaximumLives();
  // The stored count, for code outside the widget.
  static int StoredLives();
  // Stores the count and saves the preference store at once.
  static void SetLives(int lives);
  // Spends one stored life, for code outside the widget (the level's retry): like LessLive, a
  // spend from full starts the refill period, so that the next catch-up counts from now.
  static void SpendStoredLife();

  // Spends one life, unless unlimited lives run or none is left.
  void LessLive();
  // One more life, capped at the maximum. While lives are on their way (LiveOnTheWay) it is the
  // landing of one of them, already stored.
  void AddLive();
  // A life that will land by flight: stored now, shown when it lands (AddLive).
  void LiveOnTheWay();
  // All lives for coins, flown one by one from the given button.
  void AddFullLives(AddLiveButton* liveB);
  // The widget pressed: full, a red message; otherwise the no-lives pop-up.
  void GetLives();
  void UpdateStats();
  void UpdateInfiLives();
  void OnCollectorsPassExpired();

  // "29:05", "0:40": the countdown's text for a time left (never negative).
  static std::string CountdownText(engine::TimeSpan remaining);
  // "1d 04h", "02h 07m", "03m 05s".
  static std::string UnlimitedText(int secondsLeft);

 protected:
  void OnEnable() override;
  void OnApplicationQuit() override;

 private:
  void FirstTimeDef();
  void UpdateTimer();
  void GetTimeDef();
  // Stores the count with the lives still on their way.
  void Save();
  void ScheduleLivesFullNotice();
  static bool UnlimitedLives();
  // The stored due time, or nothing when there is none or it cannot be read.
  static std::optional<engine::DateTime> DueTime();
  static void SetDueTime(engine::DateTime due);
  static void StartRefillIfFull(int lives, int maximum);

  int landing_ = 0;  // lives already stored that have not landed on the widget yet
};
