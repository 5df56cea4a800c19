#pragma once

#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeSpan.h"
#include "shop/SaleChainTable.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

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
  };
  enum class ItemState { Taken, Takeable, Locked };

  // Set in the scene.
  std::vector<engine::Ref<engine::Text>> TimerTexts;  // time left in the sale week
  engine::Ref<engine::GameObject> Indicator;
  engine::Ref<engine::GameObject> IndicatorNotificationBud;
  engine::Ref<engine::GameObject> StreakWidget;  // optional, hidden when the sale starts

  bool IsFeatureActive = false;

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
  // Marks the panel as opened this week.
  void MarkOpened();
  void UpdateIndicator(bool IsActive);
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
  void WritePosition(int value);

  Setup setup_;
  int position_ = 0;
  bool hide_ = false;
  int weekIndex_ = -1;
};
