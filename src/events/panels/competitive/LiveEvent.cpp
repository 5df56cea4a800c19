/*
 * Drives one timed contest for its menu manager: it restores the stored state, credits points won
 * in levels, ticks once a second, and handles joining, paying out and the effects on screen.
 * Enabling loads the state and schedules a first step; from there each step schedules the next and
 * checks the dates in state_ before offering the start panel. Joining and claiming change state_
 * in memory and hand the same changes to the grant journal as marks beside the items. The start
 * panel, the claim pop-up and the progress flight wait on the menu queue, and each entry there has
 * to be removed again to free it.
 */
#include "events/panels/competitive/LiveEvent.h"

#include <utility>

#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/competitive/LiveEventFields.h"
#include "menu/CollectionReward.h"
#include "menu/GrantJournal.h"
#include "menu/MenuSequence.h"

// Host, owner and the notification flag are kept by reference, so all three must outlive this
// object.
LiveEvent::LiveEvent(Keys keys, Host& host, engine::Component& owner, engine::ProcessStatic<bool>& notificationsCreated)
    : keys_(std::move(keys)), host_(host), owner_(owner), notificationsCreated_(notificationsCreated) {}

// The order matters: the dates must be loaded before IsEventActive is asked about the pending
// points. With the gate closed it returns before touching state_, those points or the scheduler.
bool LiveEvent::Enable() {
  featureActive_ = host_.PassesGate();
  if (!featureActive_) return false;
  Load();
  host_.OnStateLoaded(state_);
  const int pending = keys_.accumulatedProgress.empty()
                          ? 0
                          : LiveEventFields::TakePending(keys_.accumulatedProgress,
                                                         host_.AppliesPendingAlways() || IsEventActive());
  if (pending > 0) {
    EconomyManager* economy = EconomyManager::Instance();
    const bool doubled = economy && economy->GetX2Rewards();
    // Progress is raised before the flight is queued, so a skipped flight costs no points. With 10
    // pending under double rewards, Credited receives (10, true) while the flight still gets 10.
    host_.SetPlayerProgress(host_.GetPlayerProgress() + LiveEventFields::Credited(pending, doubled));
    FlyProgress(pending);
  }
  // A manager switched off and on again starts over: never two step chains at once.
  engine::Scheduler::CancelNamed(&owner_, kStepName);
  engine::Scheduler::After(kFirstStepDelay, [this] { FirstStep(); }, &owner_, {.name = kStepName});
  return true;
}

namespace {

// Fields an event does not keep have no key: they stay at their defaults.
bool ReadFlag(const std::string& key, bool defaultValue) {
  return key.empty() ? defaultValue : LiveEventFields::ReadFlag(key, defaultValue);
}

void WriteFlag(const std::string& key, bool value) {
  if (!key.empty()) LiveEventFields::WriteFlag(key, value);
}

// The marks of the kept fields only.
std::vector<GrantJournal::Mark> Kept(std::vector<GrantJournal::Mark> marks,
                                     const std::vector<GrantJournal::Mark>& extra) {
  // Only the event's standard marks are filtered. The extra ones are appended afterwards as given,
  // so their keys are the caller's concern.
  std::erase_if(marks, [](const GrantJournal::Mark& mark) { return mark.Key.empty(); });
  marks.insert(marks.end(), extra.begin(), extra.end());
  return marks;
}

}  // namespace

// Runs at each enable that passes the gate. A flag without a key goes back to its default here,
// while a date or hour offset without one keeps the value it has in memory.
void LiveEvent::Load() {
  if (!keys_.startDate.empty()) state_.startDate = LiveEventFields::ReadDate(keys_.startDate);
  if (!keys_.endDate.empty()) state_.endDate = LiveEventFields::ReadDate(keys_.endDate);
  state_.started = ReadFlag(keys_.started, false);
  state_.ended = ReadFlag(keys_.ended, true);
  state_.startPanelFirstShown = ReadFlag(keys_.startPanelFirstShown, false);
  state_.hideNotificationBud = ReadFlag(keys_.hideNotificationBud, false);
  state_.finishedLabelShown = ReadFlag(keys_.finishedLabelShown, false);
  state_.tutorialBubbleShown = ReadFlag(keys_.tutorialBubbleShown, false);
  if (!keys_.debugDeltaHours.empty()) state_.debugDeltaHours = LiveEventFields::ReadInt(keys_.debugDeltaHours, 0);
}

// Both ends count: at exactly endDate the contest still runs, and HasEnded can turn true only
// after it.
bool LiveEvent::IsEventActive() const {
  const engine::DateTime now = engine::DeviceClock::Now();
  return state_.startDate <= now && now <= state_.endDate;
}

// An event never joined has an end date long past, but its ended flag defaults to true, so it is
// not taken for one awaiting its claim.
bool LiveEvent::HasEnded() const { return engine::DeviceClock::Now() > state_.endDate && !state_.ended; }

void LiveEvent::FirstStep() {
  host_.OnFirstStep();
  // A later enable in the same process skips the scheduling, though OnFirstStep still runs each
  // time.
  if (!notificationsCreated_) {
    host_.ScheduleNotifications();
    notificationsCreated_ = true;
  }
  Step();
}

void LiveEvent::Step() {
  ++steps_;
  // The first-shown flag, set at the end of this branch, keeps the next second's step from
  // queueing the panel again; Claim clears it for the following contest.
  if (host_.IsWindowRunning() && !IsEventActive() && !state_.startPanelFirstShown) {
    if (MenuSequence* queue = MenuSequence::Instance()) {
      queue->AddSequence(MenuSequence::Action::Closure(
          [this] {
            // Closed before its turn (opened from the indicator): it gives its place up unseen.
            if (!addedToMenuSequence_) {
              if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequence();
              return;
            }
            // Set before the panel opens, so a close made from inside ShowStartPanel already finds
            // the entry marked as showing and frees the queue.
            queuedShowing_ = true;
            host_.ShowStartPanel();
          },
          &owner_));
      addedToMenuSequence_ = true;
    }
    MarkStartPanelShown();
  }
  host_.OnTimerStep();
  // A fresh step each second, bound to the manager: the chain ends with it.
  engine::Scheduler::After(kStepPeriod, [this] { Step(); }, &owner_, {.name = kStepName});
}

int LiveEvent::Join(engine::DateTime start, engine::DateTime end, const std::vector<CollectionRewardItem>& welcome,
                     PlacementType placement, const std::vector<GrantJournal::Mark>& extraMarks) {
  // The join and its welcome gift are one journal entry: a kill never leaves one without the other.
  const std::vector<GrantJournal::Mark> marks = Kept({
      GrantJournal::TextMark(keys_.startDate, engine::PrefDate::ToText(start)),
      GrantJournal::TextMark(keys_.endDate, engine::PrefDate::ToText(end)),
      GrantJournal::IntMark(keys_.started, 1),
      GrantJournal::IntMark(keys_.ended, 0),
      GrantJournal::IntMark(keys_.finishedLabelShown, 0),
      GrantJournal::IntMark(keys_.debugDeltaHours, 0)}, extraMarks);
  // startPanelFirstShown is not among the marks: it stays as it is through the contest until Claim
  // resets it.
  const int id = Pay(welcome, placement, marks);
  state_.startDate = start;
  state_.endDate = end;
  state_.started = true;
  state_.ended = false;
  state_.finishedLabelShown = false;
  state_.debugDeltaHours = 0;
  host_.OnStateLoaded(state_);
  return id;
}

// Turns each item into one journal line numbered by its place in the list, then opens the entry,
// credits it and saves the preferences at once. The entry stays open, so the caller must close it
// or hand it on. An empty list still opens an entry, which carries the marks of a claim without a
// reward.
int LiveEvent::Pay(const std::vector<CollectionRewardItem>& items, PlacementType placement,
                    const std::vector<GrantJournal::Mark>& marks) {
  std::vector<GrantJournal::Line> lines;
  for (size_t i = 0; i < items.size(); ++i) {
    GrantJournal::Line line = GrantJournal::BaseLine(items[i].kind(), items[i].RewardValue, static_cast<int>(i));
    line.Placement = static_cast<int>(placement);
    lines.push_back(line);
  }
  const int id = GrantJournal::Open(lines, {}, marks);
  GrantJournal::CreditAll(id, false);
  engine::Prefs::Save();
  return id;
}

int LiveEvent::Claim(int rank, const CollectionRewardData* bundle, PlacementType placement,
                     const std::vector<GrantJournal::Mark>& extraMarks) {
  // The claimed flags go with the reward: set in the journal step that pays its last item.
  const std::vector<GrantJournal::Mark> marks = Kept(
      {GrantJournal::IntMark(keys_.startPanelFirstShown, 0), GrantJournal::IntMark(keys_.started, 0),
       GrantJournal::IntMark(keys_.ended, 1), GrantJournal::IntMark(keys_.hideNotificationBud, 0)},
      extraMarks);
  // The dates are left alone, so after a claim it is the ended flag that makes HasEnded false.
  state_.startPanelFirstShown = false;
  state_.started = false;
  state_.ended = true;
  state_.hideNotificationBud = false;
  std::vector<CollectionRewardItem> items;
  if (bundle) {
    CollectionReward reward(*bundle);
    // A reward that is no bundle, or a bundle that yields no list, falls back to its single item.
    // If that is missing too, the claim goes on with no items.
    if (auto list = reward.IsBundle() ? reward.GetBundleRewardItems() : std::nullopt) {
      items = *list;
    } else if (auto item = reward.GetRewardItem()) {
      items.push_back(*item);
    }
  }
  const int id = Pay(items, placement, marks);
  // The rank serves only this log line, where rank 0 reads as 1; the caller has already picked the
  // bundle by it.
  if (items.empty()) {
    GrantJournal::Close(id);
    engine::Log::Info("[LiveEvent] contest claimed at rank " + std::to_string(rank + 1) + " with no reward");
    return 0;
  }
  const Cells cells = DisplayCells(items);
  MenuSequence* queue = MenuSequence::Instance();
  // With no queue there is no pop-up to close the entry, so it is closed here. The items are paid,
  // and their number is still returned.
  if (!queue) {
    GrantJournal::Close(id);
    return static_cast<int>(items.size());
  }
  // Paid already: the pop-up only shows it. An entry left open by a menu closed first is
  // finished by the next start's recovery.
  queue->AddSequence(MenuSequence::Action::Closure(
      [this, cells, id] {
        // The host must call the callback when its pop-up closes, since that is what removes this
        // entry from the queue.
        host_.ShowClaimPopup(cells, id, [] {
          if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequence();
        });
      },
      &owner_));
  return static_cast<int>(items.size());
}

// The default shows nothing, so the entry is closed and the queue freed within the same call.
void LiveEvent::Host::ShowClaimPopup(const Cells& /*cells*/, int grantEntry, const std::function<void()>& done) {
  GrantJournal::Close(grantEntry);
  done();
}

// A second call does nothing, because the first clears addedToMenuSequence_. A panel that never
// went through the queue also returns here, without removing another pop-up's entry.
void LiveEvent::ReleaseQueue() {
  if (!addedToMenuSequence_) return;
  addedToMenuSequence_ = false;
  // Only the entry showing now is ours to remove; one still waiting removes itself at its turn.
  if (!queuedShowing_) return;
  queuedShowing_ = false;
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

void LiveEvent::MarkStartPanelShown() {
  if (state_.startPanelFirstShown) return;
  state_.startPanelFirstShown = true;
  WriteFlag(keys_.startPanelFirstShown, true);
}

void LiveEvent::HideBud() {
  state_.hideNotificationBud = true;
  WriteFlag(keys_.hideNotificationBud, true);
}

void LiveEvent::SetFinishedLabelShown() {
  state_.finishedLabelShown = true;
  WriteFlag(keys_.finishedLabelShown, true);
}

void LiveEvent::SetTutorialBubbleShown() {
  state_.tutorialBubbleShown = true;
  WriteFlag(keys_.tutorialBubbleShown, true);
}

// Both dates move together, so the contest keeps its length: with hours at 24, an end 30 hours
// away becomes one 6 hours away. The host is told again because it may hold its own copy of the
// dates.
void LiveEvent::AdvanceDebugHours(int hours) {
  state_.debugDeltaHours += hours;
  LiveEventFields::WriteInt(keys_.debugDeltaHours, state_.debugDeltaHours);
  state_.startDate = state_.startDate.AddHours(-hours);
  state_.endDate = state_.endDate.AddHours(-hours);
  LiveEventFields::WriteDate(keys_.startDate, state_.startDate);
  LiveEventFields::WriteDate(keys_.endDate, state_.endDate);
  host_.OnStateLoaded(state_);
}

void LiveEvent::FlyProgress(int amount) {
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning("[LiveEvent] no menu queue; the +" + std::to_string(amount) + " flight is skipped");
    return;
  }
  // This entry is paired with the single RemoveSequenceEff that RunFlight schedules.
  queue->AddSequenceEff(MenuSequence::Action::Closure([this, amount] { RunFlight(amount); }, &owner_));
}

void LiveEvent::RunFlight(int amount) {
  EconomyManager* economy = EconomyManager::Instance();
  float delay = kIconDelay;
  if (economy && economy->GetX2Rewards()) {
    // The doubled share flies first, then the earned one: two "+N" of the undoubled amount.
    engine::GameObject* tag = host_.X2Tag();
    engine::GameObject* icon = host_.FloatingIconTemplate();
    if (tag && icon) {
      // The jump moves the tag itself, so its place is kept here and restored on completion;
      // otherwise the next flight would start from where this one landed.
      const engine::Vector3 home = tag->transform().localPosition();
      tag->SetActive(true);
      engine::Ref<engine::GameObject> jumping = tag;
      engine::Tweens::Jump(tag->transform(), icon->transform().position(), kTagJumpPower, 1, kTagDuration)
          ->SetDelay(kIconDelay)
          ->SetLink(&owner_)
          ->OnStart([] {
            if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
          })
          ->OnComplete([this, jumping, home, amount] {
            if (!jumping) return;
            CreateFloatingIcon(amount, kIconDuration, kIconDelay);
            jumping->SetActive(false);
            jumping->transform().SetLocalPosition(home);
          });
    } else {
      CreateFloatingIcon(amount, kIconDuration, kIconDelay);
    }
    delay = kIconDelayAfterX2;
  }
  CreateFloatingIcon(amount, kIconDuration, delay);
  // One second covers a plain flight: 0.5 s of waiting and 0.5 s in the air. Under double rewards
  // the icon delayed by 1.5 s flies after the queue entry is gone.
  engine::Scheduler::After(kFlightEnd, [] {
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequenceEff();
  }, &owner_);
}

// Flies a copy and leaves the host's template untouched for the next flight. The copy shares the
// template's parent, and is destroyed on landing.
void LiveEvent::CreateFloatingIcon(int label, float duration, float delay) {
  engine::GameObject* icon = host_.FloatingIconTemplate();
  engine::Transform* target = host_.FloatingIconTarget();
  if (!icon || !target) return;
  engine::GameObject* parent = icon->transform().parent() ? icon->transform().parent()->gameObject() : nullptr;
  engine::GameObject* copy = engine::Objects::Clone(icon, parent);
  if (engine::Text* text = copy->GetComponentInChildren<engine::Text>(true)) text->SetText("+" + std::to_string(label));
  copy->SetActive(true);
  engine::Ref<engine::GameObject> flying = copy;
  engine::Ref<engine::GameObject> landing = target->gameObject();
  // The callback runs later, when either object may be gone, so both are held as Refs and checked.
  // The landing position is read only now, so a target that moved during the delay is still hit.
  engine::Scheduler::After(delay, [flying, landing, duration] {
    if (!flying || !landing) return;
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(0);
    engine::Tweens::Jump(flying->transform(), landing->transform().position(), kIconJumpPower, 1, duration)->OnComplete([flying] {
      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(0);
      if (flying) engine::Objects::Destroy(flying.Get());
    });
  }, copy);
}

// Items past the ninth get no cell but are paid all the same: of 12 items, 9 are shown and Claim
// returns 12.
LiveEvent::Cells LiveEvent::DisplayCells(const std::vector<CollectionRewardItem>& items) {
  Cells cells{};
  for (size_t i = 0; i < items.size() && i < cells.size(); ++i) cells[i] = items[i].ToChestReward();
  return cells;
}
