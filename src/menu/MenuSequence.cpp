/*
 * Two queues, effects and pop-ups, are drained here through one dispatch step. Adding an entry
 * arms a named timer that ends in ActiveAction, which serves the effect queue and turns to pop-ups
 * only when no effect is left. A finished entry removes itself from the front, and that dispatches
 * again at once. Each list has a vector of marks with the same indices, so the two must be changed
 * together.
 */
#include "menu/MenuSequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/ScrollRect.h"

namespace {
constexpr engine::LogTag kLogTag{"MenuSequence"};
}  // namespace

namespace {

constexpr const char* kDispatchTimer = "MenuSequence.Dispatch";
constexpr const char* kUnlockTimer = "MenuSequence.Unlock";

bool Contains(const std::vector<MenuSequence::Action>& list, const MenuSequence::Action& callback) {
  return std::find(list.begin(), list.end(), callback) != list.end();
}

}  // namespace

// The marks have opposite meanings: a pop-up starts as false (not shown yet), an effect as true
// (still to be started).
void MenuSequence::AddSequence(Action callback) { Add(ActionsPop, ActionsPopShown, std::move(callback), false, false); }

void MenuSequence::AddSequenceFirst(Action callback) {
  Add(ActionsPop, ActionsPopShown, std::move(callback), true, false);
}

void MenuSequence::AddSequenceEff(Action callback) { Add(ActionsEff, ActionsEffIsActive, std::move(callback), false, true); }

void MenuSequence::AddSequenceEffFirst(Action callback) {
  Add(ActionsEff, ActionsEffIsActive, std::move(callback), true, true);
}

// An equal callback already in the list is kept once; the dispatch moves to 0.4 s from now
// whether or not anything was added.
void MenuSequence::Add(std::vector<Action>& list, std::vector<bool>& marks, Action callback, bool first, bool mark) {
  if (!callback) {
    engine::Log::Warning(kLogTag, "an entry without a live callback was not queued");
    return;
  }
  if (!Contains(list, callback)) {
    list.insert(first ? list.begin() : list.end(), std::move(callback));
    marks.insert(first ? marks.begin() : marks.end(), mark);
  }
  ArmDispatch();
}

void MenuSequence::RemoveSequence() {
  if (ActionsPop.empty()) return;
  ActionsPop.erase(ActionsPop.begin());
  ActionsPopShown.erase(ActionsPopShown.begin());
  ActiveAction();
}

void MenuSequence::RemoveSequenceEff() {
  if (ActionsEff.empty()) return;
  // Counts finished effects; from the second on, ActiveAction may start the rest as one batch.
  ++effectsCount;
  ActionsEff.erase(ActionsEff.begin());
  ActionsEffIsActive.erase(ActionsEffIsActive.begin());
  ActiveAction();
}

void MenuSequence::ActiveAction() {
  engine::Scheduler::CancelNamed(this, kDispatchTimer);
  // Must come before front() is read, since it can empty either list.
  DropDeadEntries();
  if (!ActionsEff.empty()) {
    if (effectsCount >= 2 && !FastEffects) {
      // The effects still waiting start together, half a second apart in queue order.
      double delay = 0;
      // With three effects waiting, the starts fall at 0, 0.5 and 1.0 s.
      for (size_t i = 0; i < ActionsEff.size(); ++i) {
        if (!ActionsEffIsActive[i]) continue;
        FastEffects = true;
        Lock();
        // Cleared when the start is scheduled, not when it runs, so a dispatch during the delay
        // does not schedule the effect twice.
        ActionsEffIsActive[i] = false;
        Action effect = ActionsEff[i];
        engine::Scheduler::After(delay, [effect] { effect.Invoke(); }, this, {.name = "", .unscaled = true});
        delay += kEffectSpacing;
      }
    } else if (ActionsEffIsActive.front()) {
      Lock();
      // Cleared before the call: an effect that finishes inside Invoke removes its entry, and
      // front() would then be another one or none.
      ActionsEffIsActive.front() = false;
      Action effect = ActionsEff.front();  // the call may change the lists
      effect.Invoke();
    }
    ArmUnlock();
    return;
  }
  // A pop-up already showing is not called again, but the dispatch still locks the menu and
  // restarts the unlock delay.
  if (!ActionsPop.empty()) {
    Lock();
    if (!ActionsPopShown.front()) {
      ActionsPopShown.front() = true;
      Action popup = ActionsPop.front();
      popup.Invoke();
    }
    ArmUnlock();
    return;
  }
  Unlock();
}

void MenuSequence::FreeButtons() { Unlock(); }

void MenuSequence::DropDeadEntries() {
  // Walks from the back so that an erase does not shift indices still to be visited.
  for (size_t i = ActionsEff.size(); i-- > 0;) {
    if (ActionsEff[i].IsAlive()) continue;
    engine::Log::Warning(kLogTag, "an effect whose owner is gone was dropped");
    ActionsEff.erase(ActionsEff.begin() + static_cast<std::ptrdiff_t>(i));
    ActionsEffIsActive.erase(ActionsEffIsActive.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (size_t i = ActionsPop.size(); i-- > 0;) {
    if (ActionsPop[i].IsAlive()) continue;
    engine::Log::Warning(kLogTag, "a pop-up whose owner is gone was dropped");
    ActionsPop.erase(ActionsPop.begin() + static_cast<std::ptrdiff_t>(i));
    ActionsPopShown.erase(ActionsPopShown.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MenuSequence::Lock() { SetLocked(true); }
void MenuSequence::Unlock() { SetLocked(false); }

void MenuSequence::SetLocked(bool locked) {
  unlocked_ = !locked;
  if (playButton) playButton->SetEnabled(!locked);
  if (scroll) scroll->SetEnabled(!locked);
}

// Each call replaces the waiting timer, so a burst of additions gives one dispatch: entries added
// at 0 and 0.3 s are dispatched at 0.7 s.
void MenuSequence::ArmDispatch() {
  engine::Scheduler::CancelNamed(this, kDispatchTimer);
  engine::Scheduler::After(kDispatchDelay, [this] { ActiveAction(); }, this, {.name = kDispatchTimer});
}

void MenuSequence::ArmUnlock() {
  engine::Scheduler::CancelNamed(this, kUnlockTimer);
  engine::Scheduler::After(kUnlockDelay, [this] { FreeButtons(); }, this, {.name = kUnlockTimer});
}
