#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "menu/CollectionReward.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Button;
}  // namespace engine
class AllRewardsPanelController;
class CollectionRewardVisualizer;
class CollectorsPassRowController;

// The monthly collectors pass in the menu, around its store (CollectorsPassUtils): the gate
// (switch and level 91), the keys of the last won level flown onto the indicator of the right
// column, a one-second tick that shows the time left, queues the start panel once per pass and
// ends a pass once it is over, and the progress panel of 31 tier rows with the bank below them.
//
// The end pays what the pass still owes through pop-ups that are stored before they show: the
// claim-all showing (kept by its panel) and the bank, kept in "CollectorsPassOwedBankCoins"
// until the journal entry that pays it clears it. Both go out in the same save as the reset, so
// a quit or a kill at any step pays each once, at the latest at the next visit.
class CollectorsPassManager : public SingletonMB<CollectorsPassManager> {
 public:
  static constexpr int START_DELAY_HOURS = 6;
  static constexpr int REMINDER_DELAY_HOURS = -6;
  static constexpr float CONTENT_INITIAL_PADDING = 288;
  static constexpr float CONTENT_ROW_HEIGHT = 256;
  static constexpr float SCROLLVIEW_HALF_HEIGHT = 536;
  static constexpr float CONTENT_MAXIMUM_POSITION = 7535;
  static constexpr float BUBBLE_PIVOT_TOP = 1;
  static constexpr float BUBBLE_PIVOT_BOTTOM = 0.06f;
  static constexpr int BUBBLE_HORIZONTAL_MARGIN = 64;
  static constexpr int BUBBLE_VERTICAL_MARGIN = 64;
  static constexpr int BUBBLE_CELL_SIZE = 104;
  static constexpr int BUBBLE_MAXIMUM_COLUMN_COUNT = 3;
  static constexpr float kBubbleDistance = 128;
  static constexpr float kTierBubbleOffset = 12;
  // The bank a finished pass still owes, and the start of the last pass whose end went out.
  static constexpr const char* kOwedBankCoins = "CollectorsPassOwedBankCoins";
  static constexpr const char* kEndedStart = "CollectorsPassEndedStart";

  static inline engine::ProcessStatic<bool> NotificationsCreated{false};

  // --- stored (read when enabled; a missing entry is written with 0) ---
  bool HideCollectorsPassNotificationBud = false;
  bool CollectorsPassStartPanelFirstShown = false;
  int CollectorsPassStoredProgress = 0;
  int CollectorsPassStoredCoins = 0;

  // --- this visit ---
  bool IsFeatureActive = false;
  int ClaimableRewardsCount = 0;
  bool BypassIndicatorBudsUpdate = false;
  bool AddedToMenuSequence = false;
  int FloatingIconsCreated = 0;  // key icons flown in this visit

  // --- set in the scene: the indicator and the small panels ---
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  engine::Ref<engine::GameObject> StartPanel, InfoPanel, EndPanel;
  engine::Ref<engine::GameObject> CollectorsPassIndicator;
  engine::Ref<engine::Image> IndicatorRibbon;
  std::vector<std::string> IndicatorRibbonSprites;                    // plain, rewards waiting or finished
  std::vector<engine::Ref<engine::GameObject>> IndicatorRibbonTexts;  // plain, rewards waiting, finished
  engine::Ref<engine::GameObject> IndicatorNotificationBud, IndicatorRewardsBud;
  engine::Ref<engine::Text> IndicatorRewardsBudText;
  engine::Ref<engine::Image> IndicatorFill;
  engine::Ref<engine::GameObject> FloatingIcon;  // where the key icons leave from (hidden)
  // Makes one flying key icon labelled "+N" under the parent (the scene's template).
  std::function<engine::GameObject*(engine::GameObject* parent, const std::string& label)> FloatingIconTemplate;
  engine::Ref<engine::GameObject> X2RewardTag;
  engine::Ref<AllRewardsPanelController> AllRewardsPanel;

  // --- set in the scene: the progress panel ---
  engine::Ref<engine::GameObject> ProgressPanel;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressSliderText;
  engine::Ref<engine::GameObject> ProgressSliderFinishedText, ProgressSliderTierLabel, ProgressSliderCoinsLabel;
  engine::Ref<engine::Text> ProgressSliderTierText;
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::RectTransform> Content;
  // Makes one tier row under the list (the scene's row template).
  std::function<CollectorsPassRowController*(engine::GameObject* parent)> CollectorsPassRow;
  std::vector<engine::Ref<CollectorsPassRowController>> CollectorsPassRows;
  engine::Ref<engine::GameObject> LastRow;
  engine::Ref<engine::Text> LastRowDescriptionText;
  engine::Ref<engine::Slider> LastRowSlider;
  engine::Ref<engine::Text> LastRowSliderText;
  engine::Ref<engine::GameObject> RewardsBubbleParent;
  engine::Ref<engine::RectTransform> RewardsBubble;
  std::vector<engine::Ref<CollectionRewardVisualizer>> ProgressRewardVisualizers;
  std::vector<engine::Ref<engine::GameObject>> RewardsBubbleTips;  // below its anchor, above it
  engine::Ref<engine::RectTransform> TierBubble;
  engine::Ref<engine::Text> TierBubbleText;
  std::vector<engine::Ref<engine::GameObject>> TierBubbleTips;
  engine::Ref<engine::Button> CollectorsChestButton;
  engine::Ref<engine::GameObject> CollectorsChestBubble;
  engine::Ref<engine::Text> CollectorsChestBubbleText;
  engine::Ref<engine::GameObject> BubblesRaycastBlocker;

  // --- the menu's widgets ---
  void OnIndicatorPressed();
  void ShowStartPanel() { ToggleStartPanel(true); }
  void ToggleStartPanel(bool IsActive);
  void ToggleInfoPanel(bool IsActive);
  void ShowEndPanel();
  void HideEndPanel();
  void SetIndicatorFill(float Value);
  float IndicatorFillValue() const { return fill_; }
  void UpdateIndicator(bool IsActive, int ClaimableRewards);
  void UpdateIndicatorFill(float To, float Duration);
#ifdef ORBILUNE_DEBUG_BUILD
  void DebugAddCollectorsKey();
#endif

  // --- the progress panel ---
  void ToggleProgressPanel(bool IsActive);
  void UpdateProgressPanel();
  void InstantiateRows();
  // Redraws the 31 rows for a key count (negative: the stored one). Runs every tween frame.
  void UpdateRows(float OverrideProgress);
  void UpdateScrollView(float OverrideProgress);
  void AnimateScrollView(float FromProgress, float ToProgress);
  void UpdateBonusCoinsSlider(float BonusCoins);
  void AnimateBonusCoinsSlider(float CoinsFrom, float CoinsTo);
  void ShowBubbleParent(engine::GameObject* ButtonRect, std::shared_ptr<CollectionReward> Reward);
  void ShowTierBubble(engine::GameObject* ButtonRect, int StringIndex, float HorizontalOffset);
  void OnCollectorsChestPressed();
  void HidePromptBubbles();
  bool IsScrollAnimating() const { return scrolling_; }

  // --- queries ---
  int GetClaimableRewardsCount() const;
  bool IsFinished() const;
  // The list's place for a key count: the current point in the middle of the view.
  static float ScrollPosition(float OverrideProgress);
  // The rewards bubble's size for a bundle of n items.
  static engine::Vector2 BubbleSize(int n);
  // The notices' delays from now for a pass window (none when the moment has passed).
  static engine::TimeSpan StartedNoticeDelay(engine::DateTime now, engine::DateTime start, engine::DateTime end);
  static engine::TimeSpan ReminderNoticeDelay(engine::DateTime now, engine::DateTime end);

 protected:
  void Start() override;

 private:
  void ReadStored();
  void OnStart();
  void UpdateTimer();
  void TimerStep();
  // The end of a pass, once: what it owes is stored and queued, then the store is reset.
  void ProcessEnd();
  void ScheduleNotifications();
  void TryAnimateIndicatorFill();
  void AnimateIndicatorFloatingIcon(int ProgressToAdd, std::function<void()> OnComplete);
  void CreateFloatingIcon(int LabelValue, float Duration, float Delay);
  void QueueOwedBank();
  void ShowBankPopup();
  void PlaceBubble(engine::RectTransform* bubble, const std::vector<engine::Ref<engine::GameObject>>& tips,
                   engine::GameObject* anchor, float horizontalOffset) const;

  float fill_ = 0;
  float scrollDrawn_ = 0;
  float coinsDrawn_ = 0;
  bool scrolling_ = false;
  bool bankQueued_ = false;
  engine::Vector3 tagHome_;
};
