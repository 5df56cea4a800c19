#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/time/DateTime.h"
#include "events/collection/SpaceMissionPhase.h"
#include "events/competitive/PseudoPool.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The weekend space mission race in the menu: passes its gate when the menu opens, loads its
// stored fields, counts the win the level scene left, and keeps a one-second tick that follows
// the window Friday 12:00 to Monday 12:00, finds a lost phase and resets the event once the
// weekend is over. It starts a phase when the player asks, pays the phase chest on the claim
// and drives the start, progress and info panels, the chest bubble and the HUD indicator.
//
// The chest of a claimed phase is owed ("SpaceMissionPendingChest", phase + 1) from the claim
// until the grant journal credits it, so a quit between the claim and the chest pays it at the
// next menu visit, once.
class SpaceMissionManager : public SingletonMB<SpaceMissionManager> {
 public:
  using SpaceMissionPhase = ::SpaceMissionPhase;

  // Stored fields, one preference entry each.
  static constexpr const char* kPhaseStartDate = "SpaceMissionPhaseStartDate";
  static constexpr const char* kCurrentPhase = "CurrentPhase";
  static constexpr const char* kNextPhase = "NextPhase";
  static constexpr const char* kLastPhase = "LastPhase";
  static constexpr const char* kLastPhaseSessionCount = "LastPhaseSessionCount";
  static constexpr const char* kWeekendEnded = "SpaceMissionWeekendEnded";
  static constexpr const char* kPhaseFinished = "SpaceMissionPhaseFinished";
  static constexpr const char* kPhaseFinishTime = "SpaceMissionPhaseFinishTime";
  static constexpr const char* kHideNotificationBud = "HideSpaceMissionNotificationBud";
  static constexpr const char* kTutorialBubbleShown = "SpaceMissionTutorialBubbleShown";
  static constexpr const char* kPendingChest = "SpaceMissionPendingChest";  // owed chest: phase + 1, 0 none

  static constexpr float START_DELAY_HOURS = 1;
  static constexpr float REMINDER_DELAY_HOURS = -5;
  static constexpr int PROGRESS_PANEL_UPDATE_FREQUENCY = 5;
  static constexpr float BALLOONS_RANGE = 256;
  static constexpr float kWinnerFlightHeight = 640;
  static constexpr float BUBBLE_HORIZONTAL_MARGIN = 76;
  static constexpr float BUBBLE_VERTICAL_MARGIN = 128;
  static constexpr float BUBBLE_CELL_SIZE = 128;
  static constexpr int BUBBLE_MAXIMUM_COLUMN_COUNT = 4;
  static constexpr int kLanes = 5;
  static constexpr int kChestSlots = 9;

  // --- stored ---
  SpaceMissionPhase CurrentPhase = SpaceMissionPhase::None;
  SpaceMissionPhase NextPhase = SpaceMissionPhase::FirstPhase;
  SpaceMissionPhase LastPhase = SpaceMissionPhase::FirstPhase;
  int LastPhaseSessionCount = 0;
  bool SpaceMissionWeekendEnded = false;
  bool SpaceMissionPhaseFinished = false;
  engine::DateTime SpaceMissionPhaseFinishTime = engine::DateTime::MinValue;
  bool HideSpaceMissionNotificationBud = false;
  bool SpaceMissionTutorialBubbleShown = false;

  // --- in memory ---
  bool IsFeatureActive = false;
  bool IsProgressPanelActive = false;
  int ProgressPanelUpdateCooldown = 0;
  bool PauseUpdateContestants = false;
  bool IsWinnerAnimated = false;
  bool StartPanelAddedToSequence = false;
  bool ProgressPanelAddedToSequence = false;
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};

  // --- set in the scene ---
  PseudoPool Pool;
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  // Start panel.
  engine::Ref<engine::GameObject> StartPanel;
  engine::Ref<engine::Image> StartPanelArt;
  std::vector<std::string> StartPanelArtSprites;  // by phase
  engine::Ref<engine::Text> StartPanelTitleText, StartDescriptionText;
  // Progress panel.
  engine::Ref<engine::GameObject> ProgressPanel;
  engine::Ref<engine::Image> ProgressHeaderImage;
  std::vector<std::string> ProgressHeaderSprites;  // by phase
  engine::Ref<engine::RectTransform> ChestButton;
  engine::Ref<engine::Image> ChestButtonBottom, ChestButtonTop;
  std::vector<engine::Ref<engine::Image>> ButtonsChestBottom, ButtonsChestTop;
  std::vector<std::string> ChestBottomSprites, ChestTopSprites;  // by phase
  engine::Ref<engine::Text> ProgressDescriptionText, ProgressTitleText;
  std::vector<engine::Ref<engine::GameObject>> ProgressPanelBackgrounds;     // by phase
  std::vector<engine::Ref<engine::GameObject>> Lanes;                        // by index
  std::vector<engine::Ref<engine::RectTransform>> BalloonAnchors;            // by index
  std::vector<engine::Ref<engine::Image>> BalloonIcons;                      // by lane
  std::vector<std::string> PlayerBalloonSprites, ContestantsBalloonSprites;  // by phase
  engine::Ref<engine::Text> PlayerAvatar;
  std::vector<engine::Ref<engine::Image>> ContestantsAvatars;   // lane i at i - 1
  std::vector<engine::Ref<engine::Text>> ContestantsNameTexts;  // lane i at i - 1
  engine::Ref<engine::RectTransform> MedalIcon;
  std::vector<engine::Ref<engine::GameObject>> StreakBubbles;  // by index
  std::vector<engine::Ref<engine::Text>> StreakTexts;          // by index
  engine::Ref<engine::GameObject> ClaimButton;
  std::vector<engine::Ref<engine::GameObject>> ArrivedLabels;  // index i at i - 1
  // Rewards bubble: one cell per item (picture and amount).
  engine::Ref<engine::GameObject> RewardsBubbleParent;
  engine::Ref<engine::RectTransform> RewardsBubble;
  std::vector<engine::Ref<engine::GameObject>> ProgressRewardVisualizers;
  // Info panel.
  engine::Ref<engine::GameObject> InfoPanel;
  std::vector<engine::Ref<engine::GameObject>> ChestClosedTops, ChestOpenedTops, ChestCheckmarks;  // by phase
  // HUD indicator.
  engine::Ref<engine::GameObject> SpaceMissionIndicator;
  engine::Ref<engine::Image> IndicatorBalloonIcon;
  std::vector<std::string> IndicatorBalloonSprites;  // by phase
  engine::Ref<engine::Image> IndicatorRibbon;
  std::vector<std::string> IndicatorRibbonSprites;                    // not finished, finished
  std::vector<engine::Ref<engine::GameObject>> IndicatorRibbonTexts;  // same order
  engine::Ref<engine::GameObject> IndicatorNotificationBud;
  engine::Ref<engine::Image> RankLabel;
  std::vector<std::string> RankLabelSprites;  // any rank but the first, the first
  engine::Ref<engine::Text> RankLabelText;
  engine::Ref<engine::GameObject> RankMedal;
  engine::Ref<engine::RectTransform> BalloonIconParent;
  engine::Ref<engine::GameObject> FloatingIcon;

  // --- actions ---
  void StartNextPhase();
  void ClaimRewards();
  void EndPhase();
  void EndEvent();
  int GetLastPhaseAsInt() const { return static_cast<int>(LastPhase); }
  // One tick of the timer (public for the tests' clock).
  void UpdateTimer();

  // --- panels and indicator ---
  void ToggleStartPanel(bool open);
  void ShowStartPanel() { ToggleStartPanel(true); }
  void ToggleProgressPanel(bool open);
  void ShowProgressPanel() { ToggleProgressPanel(true); }
  void SetupProgressPanel();
  void TryAnimateProgressPanel();
  void UpdateProgressPanel(float duration);
  void ResumeUpdateContestants() { PauseUpdateContestants = false; }
  void ToggleInfoPanel(bool open);
  void ToggleBubbleParent(bool open);
  void UpdateIndicator(bool inWindow);
  void OnIndicatorPressed();
  void AnimateIndicatorFloatingIcon();
  static std::string GetPhaseName(int phase);

  // The balloon's height in its lane for a streak, with target T.
  static float BalloonHeight(int streak, int target);
  // The rewards bubble's size for n items.
  static engine::Vector2 BubbleSize(int n);
  bool PhaseRunning() const;
  bool InWindow() const;

 protected:
  void Start() override;

 private:
  void Load();
  void Store();
  void CountReportedWin();
  void OnStart();
  void Tick();
  void ScheduleNotifications();
  void TrackPhaseStartedEvent(int phase);
  void TrackPhaseWonEvent(int phase);
  void TrackPhaseFailedEvent(int phase);
  void TrackPhase(const char* name, int phase, bool withDuration);
  void QueueProgressPanel();
  void QueueStartPanel();
  // The owed chest, shown through the reward layer (queued at the front).
  void QueuePendingChest();
  void ShowPendingChest();
  void FlyWinner(int index, int target);
  // Index i of a widget list; nullptr (logged once per list) past its end.
  template <class T>
  T* At(const std::vector<engine::Ref<T>>& list, int i, const char* what);
  const std::string* SpriteAt(const std::vector<std::string>& list, int i, const char* what);
  int PanelPhase() const;

  std::set<std::string> shortLists_;
  bool winnerFlying_ = false;
};
