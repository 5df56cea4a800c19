#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine
class LadderProgress;
class MenuManager;

// What tells the twin reward ladders apart: their store, window, keys, notices, reports,
// placement and the look of their bundles.
struct LadderSetup {
  struct Notice {
    int id;
    const char* title;
    const char* body;
    bool toWeekendEnd;  // the moment is GetTimeToWeekendEnd(days), else GetTimeToWeekendStart(days)
    float days;
  };
  const char* name;  // for log lines
  const LadderProgress& (*ladder)();
  bool weekdays;                     // runs Monday 12:00 to Friday 12:00 (else over the weekend)
  bool (*gate)(int level);           // the switch and the start level
  void (*setOwnFlag)(bool running);  // the store's counting flag
  void (*clearOtherFlag)();          // the twin's flag, on a reset
  bool (*otherRunning)();            // the twin's manager runs now
  bool resetAfterMondayNoon;         // the reset waits for this week's window to be in force
  const char* startPanelFirstShownKey;
  const char* widgetFirstClickedKey;
  const char* weekIndexKey;
  const char* lastPrizeClaimedKey;
  const char* tutorialBubbleShownKey;
  const char* owedStepsKey;   // steps crossed and not yet paid ("3,4,5")
  const char* owedAmountKey;  // the amount of the last application, for the widget's run
  Notice start, reminder;
  const char* resetEvent;
  const char* claimedEvent;
  const char* lastClaimedEvent;
  PlacementType placement;
  bool bundleIsChest;  // the bundles show as a chest (else a gift)
  void (MenuManager::*fly)(engine::Transform* target, int count, engine::Callback<> done);
  int debugAmount;
};

// One reward ladder in the menu (the weekday green-piece ladder and the weekend rocket ladder
// are two of these): gate, 0.1 s start, a one-second tick with the weekly reset, the
// application of what the last won level earned, the widget's run through the steps and the
// payout of every step crossed, the grand prize once a week.
//
// An application is decided in one step and saved: the progress moves, the earned entry is
// cleared, and the crossed steps are stored as owed. Each pop-up of the payout writes the steps
// it pays as done (the owed list without them) in the same grant-journal entry as its rewards,
// so a quit or a kill at any point pays every step once, at the latest at the next visit.
template <class Self>
class LadderEventManager : public SingletonMB<Self> {
 public:
  static constexpr float HUDS_POSITION_ACTIVE = 344;
  static constexpr float HUDS_POSITION_INACTIVE = 496;
  static constexpr float COLLECTION_REWARD_HEIGHT = 192;
  static constexpr float MINIMUM_SCROLL_PADDING = 2;
  static constexpr int kListSlots = 5;

  // One node of the progress panel's column.
  struct Node {
    engine::Ref<engine::GameObject> root, connector, marker, check, lock, reward;
    engine::Ref<engine::Image> dot, rewardIcon;
    engine::Ref<engine::Text> number, amount;
  };

  bool IsActive = false;
  int Level = 0;
  int WeekendIndex = -1;
  bool StartPanelFirstShown = false;
  bool WidgetFirstClicked = false;
  bool LastPrizeClaimed = false;
  bool TutorialBubbleShown = false;
  bool AddedToMenuSequence = false;
  int CurrentChestSkinIndex = 0;
  bool IsFeatureActive = false;
  static inline engine::ProcessStatic<bool> NotificationsCreated{false};

  // --- set in the scene ---
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  engine::Ref<engine::GameObject> Widget;
  engine::Ref<engine::GameObject> WidgetCollectibleIcon;  // the flying collectible lands here
  engine::Ref<engine::Slider> WidgetSlider;
  engine::Ref<engine::Text> WidgetSliderText;
  engine::Ref<engine::Image> WidgetRewardIcon;
  engine::Ref<engine::GameObject> StartPanel, StartSliderParent;
  engine::Ref<engine::Slider> StartSlider;
  engine::Ref<engine::Text> StartSliderText, GrandPrizeCoinsText;
  engine::Ref<engine::Image> StartRewardIcon;
  engine::Ref<engine::GameObject> ProgressPanel;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressSliderText;
  engine::Ref<engine::RectTransform> Container;
  engine::Ref<engine::GameObject> TutorialBubble;  // the first bundle's contents
  std::vector<Node> CollectionRewards;             // by step, built on the first opening
  Node (*MakeNode)(engine::GameObject* container) = nullptr;
  bool IsInitialContainerVerticalPositionSet = false;
  float InitialContainerVerticalPosition = 0;

  int GetCurrentChestSkinIndex() const { return CurrentChestSkinIndex; }
  const LadderSetup& setup() const { return setup_; }

  void UpdateTimer();
  void UpdateWidget(bool active);
  void UpdateSliders();
  void AnimateWidgetSlider();
  void ShowStartPanel() { ToggleStartPanel(true); }
  void ToggleStartPanel(bool open);
  void ToggleProgressPanel(bool open);
  void OnWidgetPressed();
  void PopulateProgressPanel();
  void UpdateRewards();
  // The steps crossed and not yet paid.
  std::vector<int> OwedSteps() const;
  // The widget's amount on its run: d = multiplier x amount, halves to the even neighbour.
  static int AnimatedAmount(float multiplier, int amount);
  // The column's vertical position for the current step index.
  static float ContainerPosition(float initial, int step);
  // The first step whose reward is a bundle (the tutorial bubble's step); -1 when none.
  int FirstBundleStep() const;
  // The label of a slider: "Completed_Label" or "{0}/{1}".
  static std::string SliderLabel(bool completed, int value, int size);
#ifdef ORBILUNE_DEBUG_BUILD
  void DebugAdd();
  void DebugFillTierNow();
#endif

 protected:
  explicit LadderEventManager(LadderSetup setup) : setup_(setup) {}
  void Start() override;

 private:
  const LadderProgress& L() const { return setup_.ladder(); }
  void OnStart();
  void Tick();
  void WeeklyReset();
  void ScheduleNotifications();
  void ShowSliders(int amount);
  void SetWidgetSlider(int step, int value, const std::string& label);
  void WaitUntilSequenceEmpty();
  // Queues the next pop-up of the owed steps: up to five singles together, else one bundle.
  void QueueNextPayout();
  void ShowNextPayout();
  void Track(const char* event, int rewardIndex);
  void WriteOwed(const std::vector<int>& steps);
  void ShowStepReward(engine::Image* icon, engine::Text* amount, int step);

  LadderSetup setup_;
  float multiplier_ = 0;
  int animatedAmount_ = 0;
  bool payoutQueued_ = false;
  bool waiting_ = false;
  bool runPending_ = false;  // an application's collectible and run are still to play
};

extern template class LadderEventManager<class RurorOrozudManager>;
extern template class LadderEventManager<class VovoriVizaManager>;
