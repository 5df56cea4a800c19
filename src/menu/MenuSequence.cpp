#include "menu/MenuSequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/ScrollRect.h"

namespace {

constexpr const char* kDispatchTimer = "MenuSequence.Dispatch";
constexpr const char* kUnlockTimer = "MenuSequence.Unlock";

bool Contains(const std::vector<MenuSequence::Action>& list, const MenuSequence::Action& callback) {
  return std::find(list.begin(), list.end(), callback) != list.end();
}

}  // namespace

void MenuSequence::AddSequence(Action callback) {
  if (!callback) {
    engine::Log::Warning("[MenuSequence] a pop-up without a live callback was not queued");
    return;
  }
  if (!Contains(ActionsPop, callback)) {
    ActionsPop.push_back(std::move(callback));
    ActionsPopShown.push_back(false);
  }
  ArmDispatch();
}

void MenuSequence::AddSequenceFirst(Action callback) {
  if (!callback) {
    engine::Log::Warning("[MenuSequence] a pop-up without a live callback was not queued");
    return;
  }
  if (!Contains(ActionsPop, callback)) {
    ActionsPop.insert(ActionsPop.begin(), std::move(callback));
    ActionsPopShown.insert(ActionsPopShown.begin(), false);
  }
  ArmDispatch();
}

void MenuSequence::AddSequenceEff(Action callback) {
  if (!callback) {
    engine::Log::Warning("[MenuSequence] an effect without a live callback was not queued");
    return;
  }
  if (!Contains(ActionsEff, callback)) {
    ActionsEff.push_back(std::move(callback));
    ActionsEffIsActive.push_back(true);
  }
  ArmDispatch();
}

void MenuSequence::AddSequenceEffFirst(Action callback) {
  if (!callback) {
    engine::Log::Warning("[MenuSequence] an effect without a live callback was not queued");
    return;
  }
  if (!Contains(ActionsEff, callback)) {
    ActionsEff.insert(ActionsEff.begin(), std::move(callback));
    ActionsEffIsActive.insert(ActionsEffIsActive.begin(), true);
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
  ++effectsCount;
  ActionsEff.erase(ActionsEff.begin());
  ActionsEffIsActive.erase(ActionsEffIsActive.begin());
  ActiveAction();
}

void MenuSequence::ActiveAction() {
  engine::Scheduler::CancelNamed(this, kDispatchTimer);
  DropDeadEntries();
  if (!ActionsEff.empty()) {
    if (effectsCount >= 2 && !FastEffects) {
      // The effects still waiting start together, half a second apart in queue order.
      double delay = 0;
      for (size_t i = 0; i < ActionsEff.size(); ++i) {
        if (!ActionsEffIsActive[i]) continue;
        FastEffects = true;
        Lock();
        ActionsEffIsActive[i] = false;
        Action effect = ActionsEff[i];
        engine::Scheduler::After(delay, [effect] { effect.Invoke(); }, this, {.name = "", .unscaled = true});
        delay += kEffectSpacing;
      }
    } else if (ActionsEffIsActive.front()) {
      Lock();
      ActionsEffIsActive.front() = false;
      Action effect = ActionsEff.front();  // the call may change the lists
      effect.Invoke();
    }
    ArmUnlock();
    return;
  }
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
  for (size_t i = ActionsEff.size(); i-- > 0;) {
    if (ActionsEff[i].IsAlive()) continue;
    engine::Log::Warning("[MenuSequence] an effect whose owner is gone was dropped");
    ActionsEff.erase(ActionsEff.begin() + static_cast<std::ptrdiff_t>(i));
    ActionsEffIsActive.erase(ActionsEffIsActive.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (size_t i = ActionsPop.size(); i-- > 0;) {
    if (ActionsPop[i].IsAlive()) continue;
    engine::Log::Warning("[MenuSequence] a pop-up whose owner is gone was dropped");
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

void MenuSequence::ArmDispatch() {
  engine::Scheduler::CancelNamed(this, kDispatchTimer);
  engine::Scheduler::After(kDispatchDelay, [this] { ActiveAction(); }, this, {.name = kDispatchTimer});
}

void MenuSequence::ArmUnlock() {
  engine::Scheduler::CancelNamed(this, kUnlockTimer);
  engine::Scheduler::After(kUnlockDelay, [this] { FreeButtons(); }, this, {.name = kUnlockTimer});
}
