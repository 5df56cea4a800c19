#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

// The menu's queue of effects and pop-ups: every feature of the menu scene shows its
// animations and panels through it. Effects go before pop-ups, pop-ups show one at a time,
// and the play button and the saga map's scroll stay locked while an entry is dispatched and
// up to 4 s after. A queued item runs its callback when it reaches the front and calls
// RemoveSequence (or RemoveSequenceEff) exactly once when it is done; that removes the front
// entry and dispatches the next one at once. An entry whose owner was destroyed is dropped
// instead of called, and a pop-up already showing is not shown a second time.
class MenuSequence : public SingletonMB<MenuSequence> {
 public:
  using Action = engine::Callback<>;
  static constexpr double kDispatchDelay = 0.4;
  static constexpr double kUnlockDelay = 4.0;
  static constexpr double kEffectSpacing = 0.5;

  std::vector<Action> ActionsPop;
  std::vector<Action> ActionsEff;
  std::vector<bool> ActionsEffIsActive;  // true while that effect has not been started
  // Set while that pop-up's callback has run and it has not been removed (same order as
  // ActionsPop): a later dispatch leaves it showing instead of opening it again.
  std::vector<bool> ActionsPopShown;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::ScrollRect> scroll;
  int effectsCount = 0;
  bool FastEffects = false;

  void AddSequence(Action callback);
  void AddSequenceFirst(Action callback);
  void AddSequenceEff(Action callback);
  void AddSequenceEffFirst(Action callback);
  void RemoveSequence();
  void RemoveSequenceEff();
  // Whether the menu is unlocked (the play button enabled).
  bool IsSequenceEmpty() const { return unlocked_; }
  void ActiveAction();
  void FreeButtons();

 private:
  void Add(std::vector<Action>& list, std::vector<bool>& marks, Action callback, bool first, bool mark);
  void Lock();
  void Unlock();
  void SetLocked(bool locked);
  void ArmDispatch();
  void ArmUnlock();
  // Drops the entries whose owners are gone (logged).
  void DropDeadEntries();

  bool unlocked_ = true;
};
