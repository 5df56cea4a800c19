#pragma once

#include <functional>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "events/competitive/PseudoPool.h"
#include "events/panels/competitive/ContestRewardsBubble.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/LiveEvent.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BlitzBattleEntryController;

// The blitz battle in the menu, on the live-event machinery: the player starts one hour against
// four bots at most once a day, never on the padded weekend (Friday 00:00 to Monday 00:00); the
// start pays 60 minutes of unlimited lives. Loop points from won levels are applied at every
// menu start, running or not. Once the hour is over the progress panel's footer claims: first
// place is paid a chest, the others nothing. Nothing is queued but the claimed chest.
class BlitzBattleManager : public SingletonMB<BlitzBattleManager>, public LiveEvent::Host {
 public:
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};
  static constexpr int START_DELAY_HOURS = 13;
  static constexpr int PROGRESS_PANEL_UPDATE_FREQUENCY = 5;
  static constexpr int kStartLivesMinutes = 60;
  static constexpr double kReminderMinutes = 45;
  static constexpr const char* kCurrentDayKey = "CurrentBlitzBattleDay";
  static constexpr const char* kDebugCollectedKey = "DebugBlitzCollected";

  bool IsWeekend = false;
  bool IsProgressPanelActive = false;
  int ProgressPanelUpdateCooldown = 0;
  int DebugBlitzCollected = 0;
  engine::DateTime CurrentBlitzBattleDay = engine::DateTime::MinValue;
  PseudoPool Pool;

  std::vector<engine::Ref<engine::Text>> TimerTexts;
  ContestWidgets::Indicator Indicator;
  engine::Ref<engine::GameObject> FeverIconParent;
  engine::Ref<engine::GameObject> StartPanel, StartButtonParent, ActiveStartButtonParent, StartButtonUnlimitedLivesIcon;
  engine::Ref<engine::GameObject> ProgressPanel, ContentParent, FooterParent, MedalIcon, RewardIcon, FinishedLabel,
      ClaimButton;
  engine::Ref<engine::Text> RankText;
  std::vector<engine::Ref<BlitzBattleEntryController>> BlitzBattleEntries;
  ContestRewardsBubble RewardsBubble;
  engine::Ref<engine::GameObject> FloatingIcon;
  engine::Ref<engine::Text> DebugBlitzCollectedText;

  // The menu events table's row.
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press: closes a panel, or claims a battle that is over.
  static bool Dismiss();

  LiveEvent& event() { return event_; }
  engine::DateTime BlitzBattleStartTime() const { return event_.state().startDate; }
  std::pair<bool, engine::TimeSpan> GetEventStatus() const;
  bool IsToday() const;
  bool IsEnded() const { return event_.state().ended; }

  void OnIndicatorPressed();
  void StartEvent();
  void EndEvent();
  void ShowStartPanel() override { ToggleStartPanel(true); }
  void ToggleStartPanel(bool active);
  void ShowProgressPanel() { ToggleProgressPanel(true); }
  void ToggleProgressPanel(bool active);
  void ToggleBubbleParent(bool active);
  void ResetDebugBlitzCollected();
  void UpdateIndicator(bool IsActive, bool HideOnWeekend, bool HasEnded, bool IsEventActive);
  void UpdateProgressHeader(bool HasEnded);
  void UpdateContestantEntries();
  void RefreshEntries(const std::vector<BlitzBattleUtils::BlitzBattleContestant>& contestants, float delay);
  void UpdateDebugBlitzCollectedText();
  // The start notice this process would ask for now (11, tomorrow 13:00, Monday to Wednesday).
  std::optional<engine::TimeSpan> PlannedStartNotification() const;

  // LiveEvent::Host
  bool PassesGate() const override;
  bool IsWindowRunning() const override { return false; }  // the player starts each battle
  bool AppliesPendingAlways() const override { return true; }
  int GetPlayerProgress() const override { return BlitzBattleUtils::GetPlayerProgress(); }
  void SetPlayerProgress(int progress) override { BlitzBattleUtils::SetPlayerProgress(progress); }
  void OnStateLoaded(const LiveEvent::State& state) override;
  void OnFirstStep() override;
  void ScheduleNotifications() override;
  void OnTimerStep() override;
  engine::GameObject* FloatingIconTemplate() const override { return FloatingIcon.Get(); }
  engine::Transform* FloatingIconTarget() const override { return Indicator.FlightTarget(); }
  void ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry, const std::function<void()>& done) override;

 protected:
  void OnEnable() override;

 private:
  void BuildWidgets(const MenuEvents::Places& places);
  void LoadPool();

  LiveEvent event_{{"", "CurrentBlitzBattleEnded", "", "HideBlitzBattleNotificationBud", "IsFinishedLabelShown",
                    "BlitzBattleTutorialBubbleShown", "BlitzBattleStartTime", "", "",
                    BlitzBattleUtils::kAccumulatedProgress},
                   *this, *this, NotificationsCreated};
};
