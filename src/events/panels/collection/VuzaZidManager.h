#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "menu/CollectionReward.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class AllRewardsPanelController;
class CollectionRewardVisualizer;
class VuzaZidTierController;

// The weekday tier event in the menu: open Monday 12:00 to Friday 12:00, started by the player;
// applies what the levels left in its store, animates its indicator on the left column, pays
// tier claims, and at the first tick in the weekend or in a new week ends the event: the tiers
// reached and not claimed go to the claim-all panel and the balance index moves. Its progress
// panel draws the ladder of ten tiers.
class VuzaZidManager : public SingletonMB<VuzaZidManager> {
 public:
  static constexpr int START_DELAY_HOURS = 2;
  // The reminder comes this long before the window closes.
  static constexpr int REMINDER_DELAY_HOURS = 8;
  static constexpr float TIER_HEIGHT = 480;
  static constexpr float COFFEE_ICONS_PARENT_PADDING = 176;
  static constexpr float BUBBLE_PIVOT_TOP = 1;
  static constexpr float BUBBLE_HORIZONTAL_MARGIN = 64;
  static constexpr float BUBBLE_VERTICAL_MARGIN = 64;
  static constexpr float BUBBLE_CELL_SIZE = 104;
  static constexpr int BUBBLE_MAXIMUM_COLUMN_COUNT = 4;
  static constexpr float kBubbleDrop = 128;

  static inline engine::ProcessStatic<bool> NotificationsCreated{false};

  // --- stored (read when enabled; a missing entry is written with its default) ---
  bool VuzaZidStartPanelFirstShown = false;
  int VuzaZidWeekendIndex = -1;
  bool VuzaZidStarted = false;
  bool VuzaZidEnded = true;
  bool HideVuzaZidNotificationBud = false;
  int VuzaZidBalanceIndex = 0;
  int VuzaZidWinStreak = 0;
  int VuzaZidLoseStreak = 0;
  int StoredProgress = 0;
  int IndicatorFillBase = 0;
  int IndicatorFillTier = 0;
  bool FinishedPanelShown = false;
  bool VuzaZidTutorialBubbleShown = false;

  // --- this visit ---
  bool IsFeatureActive = false;
  bool IsWeekday = false;
  int MaximumProgress = 0;
  int ClaimableRewardsCount = 0;
  bool BypassIndicatorBudsUpdate = false;
  bool AddedToMenuSequence = false;
  int CurrentChestSkinIndex = 0;

  // --- set in the scene: the indicator and the small panels ---
  engine::Ref<engine::GameObject> VuzaZidIndicator;
  engine::Ref<engine::Image> IndicatorFill;
  engine::Ref<engine::Image> IndicatorRibbon;
  std::vector<std::string> IndicatorRibbonSprites;
  std::vector<engine::Ref<engine::GameObject>> IndicatorRibbonTexts;  // timer, claim, finished
  engine::Ref<engine::GameObject> IndicatorNotificationBud, IndicatorRewardsBud;
  engine::Ref<engine::Text> IndicatorRewardsBudText;
  std::vector<engine::Ref<engine::GameObject>> IndicatorPlaroidIcons;
  engine::Ref<engine::RectTransform> IndicatorPlaroidIconsParent;
  std::vector<engine::Vector2> IndicatorPlaroidIconsPositions;  // for 1, 2 and 3 coffees
  engine::Ref<engine::GameObject> FloatingIcon;
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  engine::Ref<engine::GameObject> StartPanel, InfoPanel;
  engine::Ref<AllRewardsPanelController> AllRewardsPanel;

  // --- set in the scene: the progress panel ---
  engine::Ref<engine::GameObject> ProgressPanel;
  engine::Ref<engine::Text> DescriptionText;
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::RectTransform> Content;
  float ContentInitialPosition = 0;
  engine::Ref<engine::RectTransform> Container;
  // The ladder's pieces are made by the scene's builders (a segment, its tick, a tier widget).
  std::function<engine::Image*(engine::GameObject* parent)> Segment;
  std::vector<std::string> SegmentSprites;  // 0: inside a completed tier, 1: otherwise
  std::vector<engine::Ref<engine::Image>> Segments;
  std::function<engine::GameObject*(engine::GameObject* parent)> Tick;
  std::vector<engine::Ref<engine::GameObject>> Ticks;
  engine::Ref<engine::RectTransform> BarParent;
  engine::Ref<engine::Text> IndicatorText;
  engine::Ref<engine::RectTransform> CoffeeIconsParent;
  std::vector<engine::Ref<engine::GameObject>> CoffeeIcons;
  engine::Ref<VuzaZidTierController> VuzaZidTier;  // the starting bud, also the tiers' model
  std::function<VuzaZidTierController*(engine::GameObject* parent)> MakeTier;
  std::vector<engine::Ref<VuzaZidTierController>> Tiers;  // 0: the starting bud, 1..10: the tiers
  engine::Ref<engine::GameObject> RewardsBubbleParent;
  engine::Ref<engine::RectTransform> RewardsBubble;
  std::vector<engine::Ref<CollectionRewardVisualizer>> ProgressRewardVisualizers;
  std::vector<engine::Ref<engine::GameObject>> RewardsBubbleTips;
  engine::Ref<engine::GameObject> PanelFooter;
  std::function<engine::GameObject*()> FinishedPanel;  // makes the "all tiers reached" panel
  std::vector<engine::Ref<engine::GameObject>> GiftParents;
  engine::Ref<engine::GameObject> GiftParentsLayer;

  // --- the menu's widgets ---
  void OnIndicatorPressed();
  void ShowStartPanel() { ToggleStartPanel(true); }
  void ToggleStartPanel(bool IsActive);
  void StartEvent();
  void ToggleInfoPanel(bool IsActive);
  void ClaimAllRewards();
  void SetIndicatorFill(float Value);
#ifdef ORBILUNE_DEBUG_BUILD
  void DebugAddVuzaZidWin();
#endif

  // --- the tier widgets and the progress panel ---
  void RecalculateFillParameters();
  void TrackVuzaZidRewardClaimedEvent(int TierIndex);
  void UpdateFooter();
  void ShowBubbleParent(engine::GameObject* ButtonRect, std::shared_ptr<CollectionReward> Reward);
  void ToggleProgressPanel(bool IsActive);
  void PopulateContainer();
  void UpdateSegmentsAndTiers(float Progress, bool BypassSegmentsUpdate);
  void UpdateProgressIndicator(float Progress, bool BypassSegmentsUpdate);
  void AdjustContentPosition(float Progress);
  void TryAnimateTiersIndicator();
  void UpdateCoffees();
  void UpdateIndicator(bool IsActive, int ClaimableRewards);
  // A tier was claimed by its widget.
  void OnTierClaimed(int TierIndex);

  // --- queries ---
  int GetMaximumProgress() const;
  int GetClaimableRewardsCount() const;
  bool IsFinished() const;
  // (completed tiers, threshold reached) at the progress.
  std::pair<int, int> GetProgressData(float Progress) const;
  float GetBarHeight(float Progress) const;
  // The reward bubble's size for a gift of n items.
  static engine::Vector2 BubbleSize(int n);
  int GetCurrentChestSkinIndex() const { return CurrentChestSkinIndex; }
  void SetCurrentChestSkinIndex(int index) { CurrentChestSkinIndex = index; }
  // The indicator's fill before and after the pending animation: (From, To).
  std::pair<float, float> FillRange() const;
  // The gift of a tier as it stands in the running event's table.
  std::shared_ptr<CollectionReward> TierReward(int TierIndex) const;
  bool IsTweening() const { return tweening_; }
  float IndicatorFillValue() const;

 protected:
  void Start() override;

 private:
  const std::vector<int>& Thresholds() const;
  int TierSize(int tier) const;
  void OnStart();
  void UpdateTimer();
  void TimerStep();
  void EndEvent(int weekIndex);
  void ScheduleNotifications();
  void ShowIndicatorCoffees(int coffees);
  void TryAnimateIndicatorFill();
  void AnimateIndicatorFloatingIcon(std::function<void()> OnComplete);
  void ThrowAwayLadder();
  void ReadStored();
  void Track(const char* event, int rewardIndex);

  float fill_ = 0;
  float drawn_ = 0;
  bool tweening_ = false;
  engine::Vector3 floatingHome_;
};
