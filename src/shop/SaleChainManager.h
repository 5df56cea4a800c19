#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/time/TimeSpan.h"
#include "menu/GrantJournal.h"
#include "shop/SaleChainTable.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class Clicking;
class CollectionRewardVisualizer;
class SaleItemController;

// One weekly sale of the menu scene: a chain of items the player takes strictly in order, free
// ones with a tap, paid ones as store products. Each taken item grants its rewards and moves the
// chain on by one; the chain starts again from its first item on the first tick after Monday
// 10:00 of each week. The super sale is offered in odd weeks, the market sale in even ones; the
// two are twins that differ only in the values of `Setup`.
class SaleChainManager : public engine::Component {
 public:
  struct Setup {
    const char* positionKey;  // chain position: the index of the item that may be taken next
    const char* hideKey;      // 1 once the panel was opened this week (hides the dot)
    const char* weekKey;      // week index of the last reset
    int count;                // items in the chain
    int visibleItems;         // window size
    bool oddWeeks;            // offered in odd weeks (else even)
    PlacementType placement;
    float paddingDaysAfter;
    bool column;  // the window is a column with slot 0 at the top (else a row, slot 0 left)
  };
  enum class ItemState { Taken, Takeable, Locked };

  // Set in the scene.
  std::vector<engine::Ref<engine::Text>> TimerTexts;  // time left in the sale week
  engine::Ref<engine::GameObject> Indicator;
  engine::Ref<engine::GameObject> IndicatorNotificationBud;
  engine::Ref<engine::GameObject> StreakWidget;  // optional, hidden when the sale starts
  // The panel: its window of item widgets made from the template `SaleItem` under
  // `ItemsParent`, one per entry of `ItemsPositions` (slot 0 first).
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::GameObject> ItemsParent;
  std::string SaleItem;  // the item widget's template
  std::vector<engine::Vector2> ItemsPositions;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<Clicking> ExitButtonClicking;
  // The bubble listing what a gift holds; tip 0 when it hangs below the button, 1 above it.
  engine::Ref<engine::GameObject> RewardsBubbleParent;
  engine::Ref<engine::RectTransform> RewardsBubble;
  std::array<engine::Ref<engine::GameObject>, 2> RewardsBubbleTips;
  std::vector<engine::Ref<CollectionRewardVisualizer>> ProgressRewardVisualizers;
  engine::Ref<engine::GameObject> ClaimPreviousLabel;

  static constexpr float BUBBLE_PIVOT_TOP = 1.0f;
  static constexpr float BUBBLE_PIVOT_BOTTOM = 0.06f;
  static constexpr float kBubbleOffset = 128;

  bool IsFeatureActive = false;
  // The widgets of the window in slot order; built on the first opening in this scene.
  std::vector<engine::Ref<SaleItemController>> SaleItems;
  float SCREEN_HALF_HEIGHT = 0;

  int Position() const { return position_; }
  bool HideNotificationBud() const { return hide_; }
  int WeekIndex() const { return weekIndex_; }
  ItemState StateOf(int ItemIndex) const;
  bool IsCurrentItem(int ItemIndex) const { return ItemIndex == position_; }
  // The last window start: the highest first item of the window.
  int LastWindowStart() const { return setup_.count - setup_.visibleItems; }
  bool AllItemsDisplayed(int DeltaCount) const { return position_ >= DeltaCount + LastWindowStart(); }
  // True in the weeks this sale is offered (a negative week is never odd).
  bool IsSaleWeek(int week) const { return setup_.oddWeeks ? week % 2 == 1 : week % 2 == 0; }
  bool IndicatorVisible() const;
  // Time left to the end of the sale week (the coming Monday 10:00).
  engine::TimeSpan TimeLeft() const;

  // Takes the current item when it is free: its rewards and the moved position are saved in one
  // journal entry, so they are credited once even when the game is killed in between. False
  // (nothing changes) for any other item, a paid one, or a finished chain.
  bool ClaimFree(int ItemIndex);
  // Credits a paid item's rewards after its purchase and moves the chain, the same way.
  bool GrantPaid(int ItemIndex);
  // A paid item whose purchase completed while it was not the next one (the week turned during
  // the purchase, or it was kept for a menu that was not open): its rewards, once, and the
  // chain moves only when it is the current item.
  bool GrantPurchased(int ItemIndex);
  // Marks the panel as opened this week.
  void MarkOpened();
  void UpdateIndicator(bool IsActive);

  // --- the panel ---
  void TogglePanel(bool IsActive);
  void HideBubbleParent();
  void ShowClaimPreviousLabel();
  // The close button and its press feedback; off while a taken item is animated, and no other
  // item can be taken meanwhile.
  void ToggleExitButtonInteraction(bool IsActive);
  bool Taking() const { return taking_; }
  // The item can be taken now: it is the current one and no other is being animated.
  bool CanTake(int ItemIndex) const { return IsCurrentItem(ItemIndex) && !taking_; }
  // Called by the widget of the taken item before the chain moves: the next item unlocks.
  void UnlockAndHighlightNext();
  // Called by the widget after its grant: the window scrolls by one after `Delay` seconds,
  // unless it already rests on the last items.
  void TransitionItems(float Delay);
  void ShowBubbleParent(engine::RectTransform* button, CollectionRewardVisualizer* reward);
  // The window slot of the item after `position` once `position` is taken.
  static int NextSlot(int position, int count, int visibleItems);
  int WindowStart() const { return windowStart_; }
  // One tick of the timer step: countdown, week reset, indicator (public for the tests' clock).
  void Tick();

  const Setup& setup() const { return setup_; }
  virtual SaleChainTable& Table() const = 0;

 protected:
  explicit SaleChainManager(Setup setup) : setup_(setup) {}
  // The sale's switch and start level.
  virtual bool Gate() const = 0;
  // Publishes or clears the manager in its class's instance.
  virtual void Publish(bool on) = 0;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnStart();
  void UpdateTimer();
  bool Take(int ItemIndex);
  // Credits the item's rewards (after the level rules) in one journal entry with `settings`.
  bool Credit(int ItemIndex, const std::vector<GrantJournal::Setting>& settings);
  void ClaimKeptPurchases();
  void WritePosition(int value);
  SaleItemController* MakeItem(int slot, int itemIndex, bool claimed, bool claimable);
  void Shift();
  void ArriveLast();
  void ExitBack();

  Setup setup_;
  int position_ = 0;
  bool hide_ = false;
  int weekIndex_ = -1;
  int windowStart_ = 0;  // the chain item in slot 0 of the built window
  bool taking_ = false;
};
