#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/present/tween/KeyframeCurve.h"
#include "events/competitive/PseudoPool.h"
#include "level/LB_Slote.h"
#include "menu/MenuEvents.h"

namespace engine {
class GameObject;
class Button;
class Image;
class Text;
}  // namespace engine
class CollectionRewardVisualizer;

// The menu's leaderboard page with leagues on: the ladder of the six leagues with the gifts still
// to earn, the league's header, the time left, a podium and the rows around the player. The list
// replays the climb made since the tab last showed it, once: afterwards "PreviousRank" and
// "PreviousStars" hold the current values. It never moves the rank nor ends a period.
class LeaguesTabController : public SingletonMB<LeaguesTabController> {
 public:
  static constexpr float ICONS_RANGE = 300, ICONS_SPAN = 120;
  // The list area's height with the podium above it, and without.
  static constexpr float kItemsHeight = 340, kItemsHeightExtended = 420;
  static constexpr float SLOT_OFFSET = 112;
  static constexpr int PADDING_SLOTS_COUNT = 5, kRowsBelow = 11, kShownRows = 11;
  static constexpr float MINIMUM_STARS_OFFSET = 0.6f, MAXIMUM_STARS_OFFSET = 0.625f;
  static constexpr float SCROLL_THRESHOLD = 128;
  static constexpr double REMINDER_DELAY_HOURS = -6;
  static constexpr double kStartDelay = 0.1, kAnimationDelay = 1, kScrollSetUpDelay = 1;
  static constexpr float BUBBLE_RANGE = 160;
  static constexpr int kBubbleWidgets = 8;

  static void Build(const MenuEvents::Places& places);

  // Scene parts.
  PseudoPool pseudoPool;
  std::vector<engine::Ref<engine::Image>> LeaguesIcons;
  std::vector<engine::Ref<engine::GameObject>> GiftsIcons, ActiveArrows;
  engine::Ref<engine::GameObject> LeagueIconGlow, BubbleTip;
  std::vector<engine::Ref<engine::Button>> IconParents;  // the ladder's buttons, live while a gift is pending
  // The gift bubble of a ladder league: its items, over the ladder.
  engine::Ref<engine::GameObject> RewardsBubbleParent, RewardsBubble, RewardsBubbleTip;
  std::vector<engine::Ref<CollectionRewardVisualizer>> ProgressRewardVisualizers;
  engine::Ref<engine::Text> BubbleText, LeagueText, TimerText;
  engine::Ref<engine::GameObject> ItemsParent, PodiumParent, Content, TempContainer, TempPlayerContainer, Confetti;
  std::vector<engine::Ref<LB_Slote>> PodiumSlots;
  engine::Ref<LB_Slote> Slot;
  engine::KeyframeCurve BotsAnimationEasing;

  // The menu shows the leaderboard page: replays a climb not shown yet (1 s later).
  void TryToAnimateLeaderboard();
  // Opens the gift bubble of that league (a ladder button).
  void ShowBubbleParent(int league);

  // What the tab shows, for tests.
  int rank() const { return Rank; }
  int previousRank() const { return PreviousRank; }
  bool animating() const { return animating_; }
  int animations() const { return animations_; }
  // The ranks of the rows in the settled list, from the top (0 for the player's row).
  std::vector<int> ListedRanks() const;
  int PlayerRowIndex() const;
  size_t builtRows() const { return BotSlotList.size(); }
  static inline bool NotificationsCreated = false;

 protected:
  void OnEnable() override;

 private:
  void StartStep();
  void TimerStep();
  void UpdateBubble();
  void UpdatePodium();
  void InitializeLeaderboard();
  void UpdateBotRank(bool onInit);
  void StartAnimation();
  void UpdateText();
  void MoveIfNumber1();
  void SetUpScrollView();
  void ScheduleReminder();
  void Clear();
  int League() const;

  int Rank = 0, PreviousRank = 0, Stars = 0, PreviousStars = 0;
  int StarsToShow = 0, RankToShow = 0;
  float PreviousScrollingPosition = 0;
  bool animating_ = false, started_ = false, animationAsked_ = false;
  int animations_ = 0;
  engine::Ref<LB_Slote> PlayerSlot;
  std::vector<engine::Ref<LB_Slote>> BotSlotList;
  std::vector<engine::Ref<LB_Slote>> listed_;
};
