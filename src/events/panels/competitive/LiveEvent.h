#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/CollectionRewardData.h"
#include "core/PlacementType.h"
#include "data/PendingGrantData.h"  // the marks' default argument needs the whole type
#include "engine/core/ProcessContext.h"
#include "engine/time/DateTime.h"
#include "menu/ChestReward.h"
#include "menu/CollectionRewardItem.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

// The machinery every timed contest of the menu runs on (trophy tournament, blitz battle, piggy
// race, episode race). An event is three pieces:
//  - its store in src/events (keys, tables, contestants; the level flow writes the
//    accumulated-progress entry there on a win and never runs the event);
//  - its menu manager, a SingletonMB component that owns one LiveEvent and implements Host;
//  - this class, which does what every event does the same way.
//
// To build an event: give LiveEvent the event's Keys (one preference entry per stored field),
// implement Host (the gate, whether a contest window runs, the player's progress, the start
// panel, the notifications, what the one-second step redraws), call Enable() from the manager's
// OnEnable, and from the panels' controls call Join, Claim, ReleaseQueue and HideBud.
//
// What it does:
//  - Enable: the gate (nothing at all happens when closed: no step, no notification, pending
//    progress untouched); the stored fields, each written with its default on first read; the
//    pending progress applied while the player's contest runs (x2 under double rewards, the
//    "+N" flight showing the undoubled amount), else left pending;
//  - 0.1 s later the first step (Host::OnFirstStep, then the notifications once per process),
//    then a one-second step that re-arms itself for as long as the manager lives;
//  - the start panel queued on the menu pop-up queue once per claim, while a window runs and
//    the player has no running contest;
//  - Claim: the bundle of the rank and the event's own marks (started, ended, first-shown, bud)
//    written to one grant-journal entry and credited before anything is shown, so a quit or a
//    kill neither loses the reward nor pays it twice nor offers the contest again; the gift
//    pop-up is then queued with the bundle in nine display cells.
class LiveEvent {
 public:
  using Cells = std::array<ChestReward, 9>;

  // The preference entries of the stored fields (each event has its own names; an empty name is a
  // field the event does not keep).
  struct Keys {
    std::string started, ended, startPanelFirstShown, hideNotificationBud, finishedLabelShown, tutorialBubbleShown;
    std::string startDate, endDate, debugDeltaHours;
    std::string accumulatedProgress;  // written by the level flow
  };
  // The stored fields as loaded (defaults: not joined, i.e. started false and ended true).
  struct State {
    engine::DateTime startDate = engine::DateTime::MinValue, endDate = engine::DateTime::MinValue;
    bool started = false, ended = true, startPanelFirstShown = false, hideNotificationBud = false;
    bool finishedLabelShown = false, tutorialBubbleShown = false;
    int debugDeltaHours = 0;
  };

  // What each event tells and draws.
  class Host {
   public:
    virtual ~Host() = default;
    virtual bool PassesGate() const = 0;       // configuration flag and start level
    virtual bool IsWindowRunning() const = 0;  // a contest window of the event runs now
    virtual int GetPlayerProgress() const = 0;
    virtual void SetPlayerProgress(int progress) = 0;
    virtual void ShowStartPanel() = 0;  // from the pop-up queue; its close calls ReleaseQueue
    // Pending progress is applied at every enable, not only while the player's contest runs
    // (points earned before a contest's end still count after it).
    virtual bool AppliesPendingAlways() const { return false; }
    virtual void OnStateLoaded(const State&) {}  // copy the dates into the store's statics
    virtual void OnFirstStep() {}               // indicator into its HUD column, weekend dates
    virtual void ScheduleNotifications() {}     // once per process
    virtual void OnTimerStep() {}               // timer texts, indicator, open panel
    // The "+N" flight's template (a hidden object with a Text) and where it lands; null: no flight.
    virtual engine::GameObject* FloatingIconTemplate() const { return nullptr; }
    virtual engine::Transform* FloatingIconTarget() const { return nullptr; }
    // The double-rewards tag (hidden): under double rewards it jumps onto the template's place
    // and sends the second "+N" from there. Null: the second icon flies alone.
    virtual engine::GameObject* X2Tag() const { return nullptr; }
    // The claimed bundle's pop-up: a reward layer handed the journal entry that paid it
    // (RewardLayer::UseGrantEntry, so the showing credits nothing more and closes the entry), then
    // done when it closes. Without a pop-up: close the entry and call done.
    virtual void ShowClaimPopup(const Cells& cells, int grantEntry, const std::function<void()>& done);
  };

  static constexpr const char* kStepName = "LiveEventStep";
  static constexpr double kFirstStepDelay = 0.1;
  static constexpr double kStepPeriod = 1.0;
  static constexpr double kFlightEnd = 1.0;
  static constexpr float kIconDuration = 0.5f;
  static constexpr float kIconDelay = 0.5f;
  static constexpr float kIconDelayAfterX2 = 1.5f;
  static constexpr float kIconJumpPower = 192;
  static constexpr float kTagJumpPower = 128;
  static constexpr float kTagDuration = 0.5f;

  LiveEvent(Keys keys, Host& host, engine::Component& owner, engine::ProcessStatic<bool>& notificationsCreated);

  // Gate, stored state, pending progress, the first step. False when the gate is closed.
  bool Enable();
  bool IsFeatureActive() const { return featureActive_; }
  const State& state() const { return state_; }
  // The player's contest runs: start <= now <= end.
  bool IsEventActive() const;
  // The player's contest is over and unclaimed.
  bool HasEnded() const;
  bool AddedToMenuSequence() const { return addedToMenuSequence_; }
  int Steps() const { return steps_; }

  // Joining the contest of the running window (the event's store writes the contestants first),
  // with the welcome gift paid in the same journal entry as the join. Returns that entry, still
  // open for a reward layer to show (hand it over with UseGrantEntry, or GrantJournal::Close it).
  // extraMarks: the event's own fields written with the join.
  int Join(engine::DateTime start, engine::DateTime end, const std::vector<CollectionRewardItem>& welcome = {},
            PlacementType placement = PlacementType::TrophyTournament,
            const std::vector<Game::Scripts::Data::PendingGrantMark>& extraMarks = {});
  // Claiming a finished contest at a 0-based rank with the bundle the table gives it (null: past
  // the table, nothing paid or shown). Returns the number of items paid.
  // extraMarks: the event's own claimed fields, paid in the same journal entry.
  int Claim(int rank, const CollectionRewardData* bundle, PlacementType placement,
            const std::vector<Game::Scripts::Data::PendingGrantMark>& extraMarks = {});
  // Closing a panel the pop-up queue opened frees the queue once.
  void ReleaseQueue();
  void MarkStartPanelShown();
  void HideBud();
  void SetFinishedLabelShown();
  void SetTutorialBubbleShown();
  // Developer tools: plays the contest hours further on (the dates move back, the offset grows).
  void AdvanceDebugHours(int hours);

  // Queues the "+N" effect (amount undoubled; a second icon flies first under double rewards).
  void FlyProgress(int amount);
  // The cells of the reward pop-up: the items in order, the rest empty.
  static Cells DisplayCells(const std::vector<CollectionRewardItem>& items);

 private:
  void Load();
  // Credits the items with the marks in one journal entry, left open; its id.
  static int Pay(const std::vector<CollectionRewardItem>& items, PlacementType placement,
                  const std::vector<Game::Scripts::Data::PendingGrantMark>& marks);
  void FirstStep();
  void Step();
  void RunFlight(int amount);
  void CreateFloatingIcon(int label, float duration, float delay);

  Keys keys_;
  Host& host_;
  engine::Component& owner_;
  engine::ProcessStatic<bool>& notificationsCreated_;
  State state_;
  bool featureActive_ = false;
  bool addedToMenuSequence_ = false;
  bool queuedShowing_ = false;  // the queued start panel has reached the front
  int steps_ = 0;
};
