#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "menu/MenuEvents.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class CollectionReward;
class CollectionRewardVisualizer;
class QuestController;
struct Quest;

// The weekly quests on the menu's events page. The week is the player's own: seven days of the
// device's local clock counted from the moment the quests first ran. Each week gets six quests
// (two fixed lists for the first two weeks, then six drawn at random), their progress and toast
// flags start at 0, and two bundles are paid: one at three completed quests, one at six. Progress
// is counted by QuestsUtils; this component only shows it, turns the weeks and pays.
class QuestsManager : public SingletonMB<QuestsManager> {
 public:
  static constexpr const char* kQuestsStartTime = "QuestsStartTime";
  static constexpr const char* kCurrentWeekIndex = "CurrentWeekIndex";
  static constexpr const char* kRewardsClaimed = "RewardsClaimed";
  static constexpr const char* kRewardsGoldClaimed = "RewardsGoldClaimed";
  static constexpr const char* kHideQuestsNotificationBud = "HideQuestsNotificationBud";
  static constexpr int kDaysPerWeek = 7;
  static constexpr int kSliderMaximum = 8;  // six quests and the two reward marks
  static constexpr double kStartDelay = 0.25;
  static constexpr int BUBBLE_CELL_SIZE = 104;
  static constexpr int BUBBLE_HORIZONTAL_MARGIN = 64;
  static constexpr int BUBBLE_VERTICAL_MARGIN = 64;
  static constexpr int BUBBLE_MAXIMUM_COLUMN_COUNT = 4;
  static constexpr float BUBBLE_RANGE = 176.0f;
  static constexpr float kBubbleOneRowHeight = 168;
  static constexpr float kBubbleTwoRowsHeight = 272;
  static constexpr int kBubbleItems = 8;

  int Level = 0;
  bool IsFeatureActive = false;
  engine::DateTime QuestsStartTime;
  int CurrentWeekIndex = -1;
  std::vector<int> CurrentQuests;
  std::array<int, 3> ExcludedQuests{12, 13, 14};
  bool RewardsClaimed = false, RewardsGoldClaimed = false;
  bool HideQuestsNotificationBud = false;
  std::vector<engine::Ref<QuestController>> QuestsControllers;

  engine::Ref<engine::GameObject> ContentParent, LockedParent;
  engine::Ref<engine::Text> LockedBubbleText;
  engine::Ref<engine::GameObject> QuestsContainer;
  engine::Ref<engine::Slider> ProgressSlider;
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  engine::Ref<CollectionRewardVisualizer> RewardsVisualizer, RewardsGoldVisualizer;
  engine::Ref<engine::Button> RewardsButton, RewardsGoldButton;
  engine::Ref<engine::GameObject> RewardsGiftTop, RewardsCheckmark, RewardsClaimBubble, RewardsGlow;
  engine::Ref<engine::GameObject> RewardsGoldGiftTop, RewardsGoldCheckmark, RewardsGoldClaimBubble, RewardsGoldGlow;
  engine::Ref<engine::GameObject> NotificationBud, UnclaimedQuestsBud;
  engine::Ref<engine::Text> UnclaimedQuestsText;
  engine::Ref<engine::GameObject> RewardsBubbleParent;
  engine::Ref<engine::RectTransform> RewardsBubble, RewardsBubbleTip;
  std::vector<engine::Ref<CollectionRewardVisualizer>> ProgressRewardVisualizers;

  // The section under the events page, with its component.
  static QuestsManager* Build(engine::GameObject* eventsPage);
  // The menu's row: the section and the menu's quest toasts.
  static void BuildInMenu(const MenuEvents::Places& places);

  // The events page became the current page for the first time in this menu visit.
  void OnQuestsTabFocused();
  void UpdateQuests();
  // Pay the 3-quest (6-quest) bundle: refused, with a log line, unless that many quests are
  // complete and the bundle is still unclaimed this week.
  void ClaimRewards();
  void ClaimGoldRewards();
  void ShowBubbleParent(int RewardsIndex);
  void RewardsPanelStampFeedback();
  void TrackQuestCompleted(int QuestIndex);
  void CheckForFullyDecoratedRoom();

  int GetWeekIndex() const;
  void CheckAndGenerateWeeklyQuests();
  void ClearAllWeeklyQuestsProgress();
  int GetCompletedQuests() const;
  // The time left in this week.
  engine::TimeSpan TimeLeft() const;

  // The designer list this section reads (the shipped one unless a test hands its own).
  static const std::vector<Quest>& WeeklyQuests();
  static void SetWeeklyQuests(const std::vector<Quest>* list);

  // Half the width the bubble leaves free for n items, and so the range its centre may take.
  static float BubbleRange(int n);
  static float BubbleWidth(int n);
  static float BubbleHeight(int n);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StartUp();
  engine::Routine WeekTimer();
  // Completed quests of this week's list, from the store (not from the rows on screen).
  int CountCompleted() const;
  void Claim(bool gold);
  std::shared_ptr<CollectionReward> Bundle(bool gold) const;
  void RefreshReward(bool gold, int completed);
  void ShowRows();
  bool warnedDamagedList_ = false;
};
