#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeSpan.h"
#include "events/competitive/PseudoPool.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/panels/competitive/ContestRewardsBubble.h"
#include "events/panels/competitive/LiveEvent.h"
#include "menu/MenuEvents.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class TrophyTournamentEntryController;

// The trophy tournament in the menu, on the live-event machinery: the indicator in the left HUD
// column, the start panel (join: 30 minutes of unlimited lives), the progress panel with the 50
// contestants and, once the contest is over, its results header and claim. The player's row is
// copied into a footer under the list while it lies below the list's view; a reward gift on a row
// opens the bubble of that place's bundle (shown once by itself as a tutorial). The gift pop-up
// of a claim shows the art of the claimed rank (the reward layer asks RewardSkins).
class TrophyTournamentManager : public SingletonMB<TrophyTournamentManager>, public LiveEvent::Host {
 public:
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};
  static constexpr int PROGRESS_PANEL_UPDATE_FREQUENCY = 5;
  static constexpr int SCROLL_VIEW_VISIBLE_ENTRIES = 7;
  static constexpr int REMINDER_DELAY_HOURS = -6;
  static constexpr float SCROLL_VIEW_HEIGHT = 864;
  static constexpr float SCROLL_VIEW_HEIGHT_ENDED = 512;
  static constexpr float SCROLL_VIEW_PLAYER_DELTA = 68;
  static constexpr float BUBBLE_OFFSET = 128;  // from the reward button to the bubble's pivot
  static constexpr double kTutorialBubbleDelay = 0.5;
  static constexpr double kScrollHeightDelay = 0.1;
  // 0 running, 1 ended.
  static constexpr std::array<const char*, 2> IndicatorRibbonSprites = {"IndicatorRibbonRedBar",
                                                                        "IndicatorRibbonGreyBar"};
  // 0 any place, 1 first place.
  static constexpr std::array<const char*, 2> RankLabelSprites = {"RankLabelBlueBox", "RankLabelYellowBox"};
  static constexpr int kWelcomeLivesMinutes = 30;
  static constexpr const char* kPoolAsset = "Names/PseudoPool.json";

  bool IsWeekend = false;
  bool IsProgressPanelActive = false;
  int ProgressPanelUpdateCooldown = 0;
  int CurrentBundleSkinIndex = 0;
  PseudoPool Pool;

  engine::Ref<engine::GameObject> TrophyTournamentIndicator, IndicatorNotificationBud, RankLabel, RankMedal;
  engine::Ref<engine::GameObject> TrophyIconParent, X2RewardTag;
  engine::Ref<engine::Image> IndicatorRibbon, RankLabelImage;
  engine::Ref<engine::Text> RankLabelText, IndicatorRibbonText;
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  engine::Ref<engine::GameObject> StartPanel, ProgressPanel, FooterParent, FinishedLabel, ClaimButton;
  engine::Ref<engine::Text> RankText;
  engine::Ref<engine::Image> MedalIcon, RewardIcon;
  engine::Ref<engine::GameObject> ScrollView, Content, FloatingIcon, PlayerEntry;
  engine::Ref<TrophyTournamentEntryController> FooterPlayerEntryController;
  std::vector<engine::Ref<TrophyTournamentEntryController>> TrophyTournamentEntries;
  ContestRewardsBubble RewardsBubble;
  float ScrollViewHeight = SCROLL_VIEW_HEIGHT;

  // The menu events table's row.
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press: closes the start panel, claims or closes the progress panel.
  static bool Dismiss();

  LiveEvent& event() { return event_; }
  TrophyTournamentUtils::Window GetCurrentEventDates() const;
  int GetCurrentEventIndex() const;
  bool IsEventActive() const { return event_.IsEventActive(); }
  bool HasEnded() const { return event_.HasEnded(); }
  bool IsCurrentEventStarted(bool isStarted) const;

  void OnIndicatorPressed();
  void OnStartButtonPressed();
  void ShowStartPanel() override;
  void ToggleStartPanel(bool active);
  void ShowProgressPanel();
  void ToggleProgressPanel(bool active);
  void StartEvent();
  void EndEvent();
  void UpdateIndicator(bool isActive, bool isEventActive, bool hasEnded);
  void UpdateContestantEntries();
  void UpdateProgressHeader(bool hasEnded);
  // The list's height and the footer copy of the player's row (hidden while the row itself shows).
  void UpdateScrollViewHeight();
  // The bundle skin shown for a 0-based place: 1->1, 2->2, 3->2, 4->3, 5->3, any other 0.
  static int AdjustRewardIndex(int rank);
  int GetCurrentBundleSkinIndex() const { return CurrentBundleSkinIndex; }
  // The rewards bubble of a row's place (the footer's: the player's place), under or over its gift.
  void ShowBubbleParent(const TrophyTournamentEntryController& entry);
  void HideBubbleParent();
  // The notifications this process would ask for now: (id, delay).
  struct Notice {
    int id;
    bool started;  // the started texts, else the reminder's
    engine::TimeSpan delay;
  };
  std::vector<Notice> PlannedNotifications() const;
#ifdef ORBILUNE_DEBUG_BUILD
  void DebugAddTrophies();
  void DebugAdvanceHours();
#endif

  // LiveEvent::Host
  bool PassesGate() const override;
  bool IsWindowRunning() const override { return IsCurrentEventStarted(false); }
  int GetPlayerProgress() const override { return TrophyTournamentUtils::GetPlayerProgress(); }
  void SetPlayerProgress(int progress) override { TrophyTournamentUtils::SetPlayerProgress(progress); }
  void OnStateLoaded(const LiveEvent::State& state) override;
  void OnFirstStep() override;
  void ScheduleNotifications() override;
  void OnTimerStep() override;
  engine::GameObject* FloatingIconTemplate() const override { return FloatingIcon.Get(); }
  engine::Transform* FloatingIconTarget() const override;
  engine::GameObject* X2Tag() const override { return X2RewardTag.Get(); }
  void ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry, const std::function<void()>& done) override;

 protected:
  void OnEnable() override;

 private:
  void BuildWidgets(const MenuEvents::Places& places);
  void LoadPool();
  engine::DateTime WeekendStart() const;
  // The skin index of the bundle a place wins, or -1 past the table.
  static int RewardSkinOf(int rank);
  engine::Vector2 footerHome_{};

  LiveEvent event_{{"TrophyTournamentStarted", "TrophyTournamentEnded", "TrophyTournamentStartPanelFirstShown",
                    "HideTrophyTournamentNotificationBud", "IsFinishedLabelShown",
                    "TrophyTournamentTutorialBubbleShown", "TrophyTournamentStartDate", "TrophyTournamentEndDate",
                    "DebugDeltaHours", TrophyTournamentUtils::kAccumulatedProgress},
                   *this, *this, NotificationsCreated};
  engine::Ref<engine::GameObject> leftHud_;
};
