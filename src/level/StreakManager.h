#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The weekend win streak: a counter of levels won in a row inside a five-hour window
// ("StreakDots", "FeatureStartDate"), shown as a meter in the menu and, at a level's start, as a
// banner over a dimmed screen that drops its bombs and rocket onto the board. The level-scene
// instance also fires the selected pre-game boosters, after the streak's.
class StreakManager : public SingletonMB<StreakManager> {
 public:
  static constexpr const char* kStreakDots = "StreakDots";
  static constexpr const char* kFeatureStartDate = "FeatureStartDate";
  static constexpr const char* kForceStreak = "ForceStreak";
  static constexpr double kWindowHours = 5;
  static constexpr double kBannerDelay = 4.5;
  static constexpr double kFirstPreGameDelay = 2.8;
  static constexpr double kCallDelay = 0.2, kShowDelay = 0.1;

  bool GameScene = false;
  bool onlyShowStreak = false;
  engine::Ref<engine::GameObject> streak;
  engine::Ref<engine::GameObject> pin;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::GameObject> boosters4, boosters5;
  engine::Ref<engine::Image> Dim;
  engine::Ref<engine::Text> TimerText;

  engine::DateTime FeatureStartDate, FeatureEndDate;
  double DelayBoosters = kFirstPreGameDelay;
  bool forceStrea = false;

  // What was dropped onto the board and when (seconds since the component started): "bomb",
  // "rocket" from the streak; "pregame_rocket", "pregame_bomb", "pregame_clear".
  struct Placement {
    double at;
    std::string what;
  };
  std::vector<Placement> placed;

  void Initialize(double delay);
  void ShowValue(int value);
  void CallPreGameBoosters();
  void ShowPreGameBoosters();
  void TriggerPreGameBoosters(int i);
  void UpdateTimers();
  static std::string AdjustTimerField(int value);
  static float FillFor(int value);
  // Saturday or Sunday on the device's local clock.
  static bool IsStreakDay();

 protected:
  void Start() override;

 private:
  void RemoveStreak();
  void Place(const std::string& what);
  double startedAt_ = 0;
  void StartWindow(engine::DateTime now);
  static bool LevelStopsStreak();
};
