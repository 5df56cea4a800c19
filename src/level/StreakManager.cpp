/*
 * Turns a stored win counter into a meter and, in a level scene, into timed drops on the board,
 * followed by the pre-game boosters that are selected or running on unlimited time. Start queues a
 * named booster call before deciding whether the streak runs; Initialize then reads the window and
 * the counter, schedules the streak's drops and moves that named call behind them. Delays add up
 * across these methods, so the timing of one step depends on the constants of the others. Both
 * streak and pre-game pieces reach the board through Place.
 */
#include "level/StreakManager.h"

#include <algorithm>

#include "board/GameBoardBoosters.h"
#include "data/EconomyManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/PreGameSelecter.h"

namespace {
constexpr engine::LogTag kLogTag{"Streak"};
}  // namespace

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

namespace {

int ClearedLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

GameBoardBoosters* Board() { return engine::Objects::FindObjectOfType<GameBoardBoosters>(); }

}  // namespace

bool StreakManager::IsStreakDay() {
  const engine::DayOfWeek day = engine::DeviceClock::Now().DayOfWeek();
  return day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday;
}

// ShowPreGameBoosters asks this too, so a level with the flag gets no pre-game boosters either.
// Without a LevelGoal nothing is stopped.
bool StreakManager::LevelStopsStreak() {
  const LevelGoal* goal = LevelGoal::Instance();
  return goal && goal->levelInfo.stopStreak;
}

std::string StreakManager::AdjustTimerField(int value) { return TimerUtils::AdjustTimerField(value); }

// The stops are uneven, so the fill cannot be replaced by value / 5: 1 gives 0.175 and 4 gives
// 0.82.
float StreakManager::FillFor(int value) {
  switch (value) {
    case 1: return 0.175f;
    case 2: return 0.39f;
    case 3: return 0.6f;
    case 4: return 0.82f;
    case 5: return 1.0f;
    default: return 0;
  }
}

void StreakManager::Place(const std::string& what) {
  // Recorded before the board lookup, so the list also holds drops that found no board.
  placed.push_back({engine::Time::timeAsDouble() - startedAt_, what});
  GameBoardBoosters* board = Board();
  if (!board) {
    engine::Log::Warning(kLogTag, "no board to place " + what + " on");
    return;
  }
  if (what == "bomb") board->AddBomb(true, false, false);
  if (what == "rocket") board->AddRocket(true);
  if (what == "pregame_rocket") board->AddRocketLine(true, 0);
  if (what == "pregame_bomb") board->AddBomb(true, false, true);
  if (what == "pregame_clear") board->AddSquareBoom(true);
}

void StreakManager::Start() {
  startedAt_ = engine::Time::timeAsDouble();
  forceStrea = Prefs::GetInt(kForceStreak, 0) == 1;
  // Must be queued before Initialize, which cancels it by name and queues a later one when the
  // banner plays. In the other cases this call stands.
  engine::Scheduler::After(kCallDelay, [this] { CallPreGameBoosters(); }, this, {.name = "CallPreGameBoosters"});
  // The forced preference bypasses the day and the weekend settings, but not the level threshold
  // below.
  const bool runs = forceStrea || ((IsStreakDay() || ABTestManager::LevelVariations.WinStreakAllDays) &&
                                   ABTestManager::DotsConfig.WeekEndWinStreak);
  if (runs && ClearedLevel() >= ABTestManager::DotsConfig.WinStreakStart) {
    if (streak) streak->SetActive(true);
    Initialize(kBannerDelay);
  } else {
    RemoveStreak();
  }
}

void StreakManager::RemoveStreak() {
  if (streak) engine::Objects::Destroy(streak.Get());
  streak.Reset();
  if (Dim) engine::Objects::Destroy(Dim->gameObject());
  Dim.Reset();
}

// Only the start is stored, and the end is recomputed from it on the next load. The counter is
// zeroed together with it, so wins from an ended window do not carry over.
void StreakManager::StartWindow(DateTime now) {
  FeatureStartDate = now;
  Prefs::SetInt(kStreakDots, 0);
  Prefs::SetString(kFeatureStartDate, engine::PrefDate::ToText(now));
  FeatureEndDate = now + TimeSpan::FromHours(kWindowHours);
}

void StreakManager::Initialize(double delay) {
  if (ClearedLevel() < ABTestManager::DotsConfig.WinStreakStart) {
    if (streak) streak->SetActive(false);
    return;
  }
  if (GameScene) {
    // Display only: the window is not checked and nothing drops, while the booster call queued by
    // Start keeps its own time.
    if (onlyShowStreak) {
      const int n = Prefs::GetInt(kStreakDots, 0);
      ShowValue(n);
      if (n <= 0) RemoveStreak();
      return;
    }
    if (!ABTestManager::DotsConfig.DotsLevels || !ABTestManager::DotsConfig.WinStreak) {
      RemoveStreak();
      return;
    }
  }
  std::optional<DateTime> stored = engine::PrefDate::FromText(Prefs::GetString(kFeatureStartDate, ""));
  if (stored) {
    FeatureStartDate = *stored;
    FeatureEndDate = FeatureStartDate + TimeSpan::FromHours(kWindowHours);
  } else {
    StartWindow(engine::DeviceClock::Now());
  }
  UpdateTimers();  // an ended window is reset before the counter is read
  const int n = Prefs::GetInt(kStreakDots, 0);
  if (!GameScene) {
    ShowValue(n);
    return;
  }
  if (n <= 0) {
    RemoveStreak();
    return;
  }
  ShowValue(n);
  if (LevelStopsStreak()) {
    RemoveStreak();
    return;
  }
  struct Drop {
    double at;
    bool rocket;
  };
  std::vector<Drop> drops;
  double extra = 0;
  // Times are relative to the banner's end, and extra is when the pre-game boosters may follow.
  // With a delay of 4.5 and n = 5, bombs land at 4.75 and 6.0 s and the rocket at 7.25 s. Counts
  // of 1 and 2 only show the meter.
  if (n == 5) {
    drops = {{0.25, false}, {1.5, false}, {2.75, true}};
    extra = 3.75;
  } else if (n == 4) {
    drops = {{0.25, false}, {1.5, false}};
    extra = 2.75;
  } else if (n == 3) {
    drops = {{0.25, false}};
    extra = 1.25;
  }
  if (boosters4) boosters4->SetActive(n == 3 || n == 4);
  if (boosters5) boosters5->SetActive(n == 5);
  for (const Drop& drop : drops) {
    engine::Scheduler::After(
        delay + drop.at, [this, rocket = drop.rocket] { Place(rocket ? "rocket" : "bomb"); }, this);
  }
  engine::Scheduler::CancelNamed(this, "CallPreGameBoosters");
  // kFirstPreGameDelay is subtracted because TriggerPreGameBoosters adds it again. For n = 5 the
  // call comes at 4.5 + 3.75 - 2.8 = 5.45 s, and the first booster at 5.45 + 0.1 + 2.8 = 8.35 s,
  // after the rocket.
  engine::Scheduler::After(std::max(0.0, delay + extra - kFirstPreGameDelay), [this] { CallPreGameBoosters(); }, this,
                           {.name = "CallPreGameBoosters"});
  if (Dim) {
    Dim->gameObject()->SetActive(true);
    // The fade is over at 4.2 s, before RemoveStreak destroys the image at the usual delay of 4.5
    // s.
    engine::Tweens::Fade(*Dim, 0, 0.2f)->SetDelay(4.0f)->SetLink(Dim->gameObject());
  }
  engine::Scheduler::After(delay, [this] { RemoveStreak(); }, this);
  if (TimerText) {
    if (engine::Transform* frame = TimerText->transform().parent()) frame->gameObject()->SetActive(n == 5);
  }
}

void StreakManager::ShowValue(int value) {
  // Each value owns a 36-degree sector and the pin points at its middle: 1 gives 18, 5 gives 162.
  // Zero would give -18 and is clamped to 0. From 1 up, the pin also swings 11.7 degrees further
  // and back without end.
  const float a = value * 36.0f - 18.0f;
  if (pin) {
    engine::Transform& t = pin->transform();
    t.SetLocalEulerAngles({0, 0, -std::max(a, 0.0f)});
    if (value >= 1) {
      engine::Tweens::RotateLocal(t, {0, 0, -std::min(a + 11.7f, 180.0f)}, 1.0f)
          ->SetLoops(-1, engine::LoopType::Yoyo)
          ->SetEase(engine::Ease::InOutSine)
          ->SetLink(pin.Get());
    }
  }
  if (fill) fill->SetFillAmount(FillFor(value));
}

void StreakManager::UpdateTimers() {
  const DateTime now = engine::DeviceClock::Now();
  // Has to come before the remaining time is taken, or an ended window would show a negative time.
  if (FeatureEndDate - now <= TimeSpan(0)) StartWindow(now);
  const TimeSpan left = FeatureEndDate - now;
  if (TimerText) {
    std::string text;
    if (left.Days() > 0) {
      text = std::to_string(left.Days()) + "d " + AdjustTimerField(left.Hours()) + "h";
    } else if (left.Hours() > 0) {
      text = AdjustTimerField(left.Hours()) + "h " + AdjustTimerField(left.Minutes()) + "m";
    } else {
      text = AdjustTimerField(left.Minutes()) + "m " + AdjustTimerField(left.Seconds()) + "s";
    }
    TimerText->SetText(text);
  }
  // Queues itself again, so one call starts a ticking loop; a second outside call would start
  // another loop beside it.
  engine::Scheduler::After(1.0, [this] { UpdateTimers(); }, this);
}

void StreakManager::CallPreGameBoosters() {
  if (!GameScene) return;
  engine::Scheduler::After(kShowDelay, [this] { ShowPreGameBoosters(); }, this);
}

void StreakManager::ShowPreGameBoosters() {
  GameMenuManager* menu = GameMenuManager::Instance();
  const ::GlobalConfig2& config = ABTestManager::GlobalConfig2;
  if (LevelStopsStreak() || (menu && menu->triggerPregame) || !config.PreBoostersv2 ||
      ClearedLevel() < config.PreGameBoostersStartLevel) {
    return;
  }
  // Set before any stock is spent, so a second call returns early and cannot charge the player
  // twice.
  if (menu) menu->triggerPregame = true;
  for (int i = 0; i < PreGameSelecter::kBoosters; ++i) {
    // Unlimited time wins over a selection: the booster is placed, and both stock and selection
    // stay untouched.
    if (PreGameSelecter::UnlimitedSeconds(i) > 0) {
      TriggerPreGameBoosters(i);
    } else if (PreGameSelecter::IsSelected(i)) {
      PreGameSelecter::AddStock(i, -1);
      PreGameSelecter::SetSelected(i, false);
      TriggerPreGameBoosters(i);
    }
  }
}

void StreakManager::TriggerPreGameBoosters(int i) {
  static constexpr double kAfter[] = {1.75, 1.5, 1.5};
  static constexpr const char* kWhat[] = {"pregame_rocket", "pregame_bomb", "pregame_clear"};
  if (i < 0 || i > 2) {
    engine::Log::Warning(kLogTag, "no pre-game booster " + std::to_string(i) + "; nothing placed");
    return;
  }
  engine::Scheduler::After(DelayBoosters, [this, i] { Place(kWhat[i]); }, this);
  // The running total spaces the boosters, and a skipped one leaves no gap. With all three they
  // land 2.8, 4.55 and 6.05 s after ShowPreGameBoosters.
  DelayBoosters += kAfter[i];
}
