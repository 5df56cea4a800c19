#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TakeOut.h"
#include "engine/core/Time.h"

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Fixed, Until, While };

struct Scheduler::Wait {
  WaitKind kind = WaitKind::None;
  int64_t deadlineNs = 0;
  int startFrame = 0;
  uint64_t eofSerial = 0;
  std::function<bool()> condition;
};

namespace {

// Steps and calls are made by the hundred, of one size each: their records come from the object
// pool (main thread only, as the scheduler is). What a pass over the steps reads for each one
// comes first.
struct Step : Pooled {
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  bool hasOwner = false;
  Scheduler::Wait wait;
  Ref<Object> owner;
  uint64_t id = 0;
  Routine::Handle root;
  std::coroutine_handle<> top;
  std::string name;
};

struct Call : Pooled {
  uint64_t id = 0;
  Ref<Object> owner;
  bool hasOwner = false;
  std::string name;
  int64_t dueNs = 0;
  int64_t repeatNs = 0;
  bool unscaled = false;
  bool cancelled = false;
  std::function<void()> fn;
};

struct State {
  std::vector<std::unique_ptr<Step>> steps;
  std::vector<std::unique_ptr<Call>> calls;
  uint64_t nextId = 1;
  uint64_t eofSerial = 0;  // counts end-of-frame phases, so a wait asked during one waits for the next
  Step* current = nullptr;
  size_t finishedSteps = 0;   // finished, still in the list
  size_t cancelledCalls = 0;  // cancelled, still in the list
  // Unfinished steps waiting for a fixed step / for the end of the frame / for a frame or a
  // condition checked each frame: a phase nobody waits for skips its walk.
  size_t fixedWaits = 0;
  size_t endOfFrameWaits = 0;
  size_t everyFrameWaits = 0;
  // No step waits for a time before these (game time / unscaled time). A bound: every timed wait
  // lowers it as it begins, and each pass over the steps sets it again from the waits it leaves
  // waiting; an ended step's wait may keep it low until then, which costs one pass for nothing.
  int64_t earliestDeadlineNs = INT64_MAX;
  int64_t earliestRealtimeNs = INT64_MAX;
  // No live call is due before these (a bound: a cancelled call may have set it, then one
  // frame walks the list for nothing and sets it right).
  int64_t earliestDueNs = INT64_MAX;
  int64_t earliestUnscaledDueNs = INT64_MAX;
  std::vector<Call*> dueScratch;  // FireDueCalls' working list, kept for its capacity
  // Entries that ended, cleared and kept for the next Start / After instead of a new allocation.
  // Only entries no longer in their list land here, so no pointer to one is held anywhere.
  std::vector<std::unique_ptr<Step>> spareSteps;
  std::vector<std::unique_ptr<Call>> spareCalls;
  // RemoveEnded's working lists, kept for their capacity.
  std::vector<std::unique_ptr<Step>> goneSteps;
  std::vector<std::unique_ptr<Call>> goneCalls;
};

constexpr size_t kMaxSpare = 64;

template <class Entry>
std::unique_ptr<Entry> TakeSpare(std::vector<std::unique_ptr<Entry>>& spare) {
  if (spare.empty()) return std::make_unique<Entry>();
  std::unique_ptr<Entry> e = std::move(spare.back());
  spare.pop_back();
  return e;
}

// Drops what an ended entry holds (its name, its function or condition) and keeps its memory:
// the entry is destroyed and made again in place, as new (making one throws nothing).
template <class Entry>
void KeepSpare(std::vector<std::unique_ptr<Entry>>& spare, std::unique_ptr<Entry> e) {
  if (spare.size() >= kMaxSpare) return;
  std::destroy_at(e.get());
  std::construct_at(e.get());
  spare.push_back(std::move(e));
}

// Removes the entries done says are over, keeping the order of the rest; the removed ones go to
// spare. They are cleared only once the list is settled: clearing runs the destructors of what
// they captured, which may start, stop or cancel entries. The working list is borrowed from
// scratch (no allocation per frame) and given back at the end.
template <class Entry, class Done>
void RemoveEnded(std::vector<std::unique_ptr<Entry>>& list, std::vector<std::unique_ptr<Entry>>& spare,
                 std::vector<std::unique_ptr<Entry>>& scratch, Done done) {
  std::vector<std::unique_ptr<Entry>> gone = std::move(scratch);
  gone.clear();
  TakeOut(list, [&done](const std::unique_ptr<Entry>& e) { return done(*e); }, gone);
  for (auto& e : gone) KeepSpare(spare, std::move(e));
  gone.clear();
  scratch = std::move(gone);
}

// Read by every step, wait and call: constant-initialised, so no first-use guard is tested on
// each use, and never destroyed (the App resets it as it ends; what is kept for reuse stays).
constinit NeverDestroyed<State> state;
State& S() { return state.value; }

}  // namespace

// How many live steps and calls each owner has, and how many belong to owners already gone
// (an object moves its own counts to the gone ones when it is destroyed). Every entry counts
// from when it is made until it is finished or cancelled, so an owner with nothing pending is
// passed over without a walk, and while nothing is orphaned no entry needs a look-up.
struct SchedulerTally {
  static uint32_t Steps(const Object* live) { return live->steps_; }
  static uint32_t Calls(const Object* live) { return live->calls_; }
  static uint64_t OrphanSteps() { return Object::orphanSteps_; }
  static uint64_t OrphanCalls() { return Object::orphanCalls_; }

  // owner: the object given when the entry was made (maybe destroyed already).
  static void Made(Object* owner, bool step) {
    if (!owner) return;
    if (owner->destroyed()) {
      ++(step ? Object::orphanSteps_ : Object::orphanCalls_);
    } else {
      ++(step ? owner->steps_ : owner->calls_);
    }
  }
  static void Done(bool hasOwner, const Ref<Object>& owner, bool step) {
    if (!hasOwner) return;
    if (Object* o = owner.Get()) {
      --(step ? o->steps_ : o->calls_);
    } else {
      --(step ? Object::orphanSteps_ : Object::orphanCalls_);
    }
  }
  // Everything pending was dropped at once.
  static void Cleared(const std::vector<std::unique_ptr<Step>>& steps, const std::vector<std::unique_ptr<Call>>& calls) {
    for (const auto& st : steps) {
      if (!st->finished && st->hasOwner) {
        if (Object* o = st->owner.Get()) o->steps_ = 0;
      }
    }
    for (const auto& c : calls) {
      if (!c->cancelled && c->hasOwner) {
        if (Object* o = c->owner.Get()) o->calls_ = 0;
      }
    }
    Object::orphanSteps_ = Object::orphanCalls_ = 0;
  }
};

namespace {

int64_t ToNs(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::llround(seconds * 1e9));
}

// Only an orphaned entry can have a gone owner: while there is none, nothing is looked up.
bool OwnerGone(bool hasOwner, const Ref<Object>& owner, bool step) {
  if (!hasOwner) return false;
  if ((step ? SchedulerTally::OrphanSteps() : SchedulerTally::OrphanCalls()) == 0) return false;
  return !owner;
}

// The handle of owner while it lives (a destroyed owner's entries are gone-owner entries).
Ref<Object> HandleOf(const Object* owner) { return Ref<Object>(const_cast<Object*>(owner)); }

size_t* WaitCount(WaitKind kind) {
  State& s = S();
  switch (kind) {
    case WaitKind::Fixed: return &s.fixedWaits;
    case WaitKind::EndOfFrame: return &s.endOfFrameWaits;
    case WaitKind::NextFrame:
    case WaitKind::Until:
    case WaitKind::While: return &s.everyFrameWaits;
    default: return nullptr;
  }
}

// Lowers the bound of the timed waits to cover a wait of kind until deadlineNs, when it is one.
void NoteDeadline(WaitKind kind, int64_t deadlineNs) {
  State& s = S();
  if (kind == WaitKind::Seconds) {
    s.earliestDeadlineNs = std::min(s.earliestDeadlineNs, deadlineNs);
  } else if (kind == WaitKind::Realtime) {
    s.earliestRealtimeNs = std::min(s.earliestRealtimeNs, deadlineNs);
  }
}

void SetWaitKind(Step& step, WaitKind kind) {
  if (size_t* n = WaitCount(step.wait.kind)) --*n;
  step.wait.kind = kind;
  if (size_t* n = WaitCount(kind)) ++*n;
}

void CancelCall(Call& c) {
  if (c.cancelled) return;
  c.cancelled = true;
  ++S().cancelledCalls;
  SchedulerTally::Done(c.hasOwner, c.owner, false);
}

Step* FindStep(uint64_t id) {
  for (auto& s : S().steps) {
    if (s->id == id && !s->finished) return s.get();
  }
  return nullptr;
}

void Finish(Step& step) {
  if (step.finished) return;
  step.finished = true;
  ++S().finishedSteps;
  SetWaitKind(step, WaitKind::None);
  SchedulerTally::Done(step.hasOwner, step.owner, true);
  if (step.root) {
    step.root.destroy();
    step.root = {};
  }
}

void Resume(Step& step) {
  State& s = S();
  Step* previous = s.current;
  s.current = &step;
  step.running = true;
  SetWaitKind(step, WaitKind::None);
  // The wait's other fields are read only under its kind, and the next wait sets them again.
  if (step.wait.condition) step.wait.condition = nullptr;
  step.top.resume();
  step.running = false;
  s.current = previous;
  if (step.root.done()) {
    if (step.root.promise().exception) {
      try {
        std::rethrow_exception(step.root.promise().exception);
      } catch (const std::exception& e) {
        Log::Error(std::string("Step '") + step.name + "' stopped by an exception: " + e.what());
      } catch (...) {
        Log::Error(std::string("Step '") + step.name + "' stopped by an exception");
      }
    }
    Finish(step);
  } else if (step.stopRequested || OwnerGone(step.hasOwner, step.owner, true)) {
    Finish(step);
  }
}

// The clock as steps see it; read again after each resume, which may run anything.
struct Now {
  int frame;
  int64_t timeNs;
  int64_t unscaledNs;
  uint64_t eofSerial;
  static Now Read() { return {Time::frameCount(), Time::TimeNs(), Time::UnscaledTimeNs(), S().eofSerial}; }
};

// Whether step's wait has ended in phase (one of NextFrame, Fixed and EndOfFrame). Only the
// frame's phase ends the waits that began before this frame; a condition is checked only then.
template <WaitKind kPhase>
bool Ready(const Step& step, const Now& now) {
  const Scheduler::Wait& w = step.wait;
  if constexpr (kPhase == WaitKind::EndOfFrame) {
    return w.kind == WaitKind::EndOfFrame && w.eofSerial < now.eofSerial;
  } else if constexpr (kPhase == WaitKind::Fixed) {
    return w.kind == WaitKind::Fixed;
  } else {
    // Most steps wait for game time: that test comes first.
    if (w.kind == WaitKind::Seconds) return now.frame > w.startFrame && now.timeNs >= w.deadlineNs;
    switch (w.kind) {
      case WaitKind::Realtime: return now.frame > w.startFrame && now.unscaledNs >= w.deadlineNs;
      case WaitKind::NextFrame: return now.frame > w.startFrame;
      case WaitKind::Until: return now.frame > w.startFrame && w.condition();
      case WaitKind::While: return now.frame > w.startFrame && !w.condition();
      default: return false;
    }
  }
}

void DropFinishedNow() {
  State& s = S();
  // A finished step that is still running stays listed (and counted) until it returns. Counted
  // as the list is gone through, before the removed ones are cleared: a step that an ended one's
  // captures stop as they go counts itself.
  s.finishedSteps = 0;
  RemoveEnded(s.steps, s.spareSteps, s.goneSteps, [&s](const Step& st) {
    if (st.finished && st.running) ++s.finishedSteps;
    return st.finished && !st.running;
  });
}

void DropFinished() {
  if (S().finishedSteps != 0) DropFinishedNow();
}

// Whether a pass in phase would find no step to resume or end: nobody waits for the phase, and
// no timed wait has come (a gone owner's step ends in any phase).
bool NothingToRun(WaitKind phase) {
  const State& s = S();
  if (SchedulerTally::OrphanSteps() != 0) return false;
  switch (phase) {
    case WaitKind::Fixed: return s.fixedWaits == 0;
    case WaitKind::EndOfFrame: return s.endOfFrameWaits == 0;
    default:
      return s.everyFrameWaits == 0 && Time::TimeNs() < s.earliestDeadlineNs &&
             Time::UnscaledTimeNs() < s.earliestRealtimeNs;
  }
}

template <WaitKind kPhase>
void RunSteps() {
  State& s = S();
  if (NothingToRun(kPhase)) {
    DropFinished();
    return;
  }
  // The frame's pass sets the bound of the timed waits again: from the waits it leaves waiting,
  // and from those begun meanwhile (BeginWait lowers it).
  constexpr bool frame = kPhase == WaitKind::NextFrame;
  if (frame) s.earliestDeadlineNs = s.earliestRealtimeNs = INT64_MAX;
  Now now = Now::Read();
  size_t count = s.steps.size();  // steps started during this pass already ran to their first wait
  for (size_t i = 0; i < count; ++i) {
    Step& step = *s.steps[i];
    if (step.finished || step.running) continue;
    if (OwnerGone(step.hasOwner, step.owner, true)) {
      Finish(step);
      continue;
    }
    if (Ready<kPhase>(step, now)) {
      Resume(step);
      now = Now::Read();
    } else if (frame) {
      NoteDeadline(step.wait.kind, step.wait.deadlineNs);
    }
  }
  DropFinished();
}

Scheduler::Wait& BeginWait(WaitKind kind) {
  Step* step = S().current;
  static Scheduler::Wait orphan;  // awaited outside a started step: nothing will resume it
  if (!step) {
    Log::Error("A step waited without being started by the scheduler; it will never resume");
    return orphan;
  }
  Scheduler::Wait* w = &step->wait;
  SetWaitKind(*step, kind);
  w->startFrame = Time::frameCount();
  w->eofSerial = S().eofSerial;
  return *w;
}

void BeginTimedWait(WaitKind kind, int64_t deadlineNs) {
  BeginWait(kind).deadlineNs = deadlineNs;
  NoteDeadline(kind, deadlineNs);
}

}  // namespace

// --- Routine plumbing ---

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  std::coroutine_handle<> parent = finished.promise().continuation;
  if (parent) {
    Scheduler::SetTop(parent);
    return parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  Scheduler::SetTop(handle_);
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<>) const noexcept {
  BeginTimedWait(WaitKind::Seconds, Time::TimeNs() + ToNs(seconds));
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<>) const noexcept {
  BeginTimedWait(WaitKind::Realtime, Time::UnscaledTimeNs() + ToNs(seconds));
}
void NextFrame::await_suspend(std::coroutine_handle<>) const noexcept { BeginWait(WaitKind::NextFrame); }
void EndOfFrame::await_suspend(std::coroutine_handle<>) const noexcept { BeginWait(WaitKind::EndOfFrame); }
void NextFixedStep::await_suspend(std::coroutine_handle<>) const noexcept { BeginWait(WaitKind::Fixed); }
void WaitUntil::await_suspend(std::coroutine_handle<>) const { BeginWait(WaitKind::Until).condition = condition; }
void WaitWhile::await_suspend(std::coroutine_handle<>) const { BeginWait(WaitKind::While).condition = condition; }

Scheduler::Wait* Scheduler::CurrentWait() { return S().current ? &S().current->wait : nullptr; }

void Scheduler::SetTop(std::coroutine_handle<> top) {
  if (S().current) S().current->top = top;
}

// --- steps ---

Coroutine Scheduler::Start(Routine routine, Object* owner, std::string_view name) {
  if (!routine.valid()) return {};
  auto step = TakeSpare(S().spareSteps);
  step->id = S().nextId++;
  step->owner = Ref<Object>(owner);
  step->hasOwner = owner != nullptr;
  if (!name.empty()) step->name = name;  // an entry from TakeSpare has none
  step->root = routine.Release();
  step->top = step->root;
  SchedulerTally::Made(owner, true);
  Step* raw = step.get();
  S().steps.push_back(std::move(step));
  uint64_t id = raw->id;
  Resume(*raw);  // runs at once up to the first wait
  return Coroutine(id);
}

namespace {
void StopStep(Step& step) {
  if (step.running) {
    step.stopRequested = true;
  } else {
    Finish(step);
  }
}
}  // namespace

void Scheduler::Stop(Coroutine coroutine) {
  if (Step* step = FindStep(coroutine.id())) StopStep(*step);
}

void Scheduler::StopNamed(const Object* owner, std::string_view name) {
  State& state = S();
  for (size_t i = 0, n = state.steps.size(); i < n; ++i) {
    Step& st = *state.steps[i];
    // The name first: it is a plain comparison, the owner a handle look-up.
    if (!st.finished && st.name == name && st.owner.Get() == owner) StopStep(st);
  }
}

void Scheduler::StopAll(const Object* owner) {
  if (SchedulerTally::OrphanSteps() == 0 && (!owner || owner->destroyed() || SchedulerTally::Steps(owner) == 0)) return;
  State& state = S();
  Ref<Object> handle = HandleOf(owner);
  bool live = static_cast<bool>(handle);
  uint64_t left = (live ? SchedulerTally::Steps(owner) : 0) + SchedulerTally::OrphanSteps();
  if (left == 0) return;
  // Finishing a step may run destructors that destroy more owners; then every entry is looked at.
  const uint64_t destroyed = Object::destroyedCount();
  for (size_t i = 0, n = state.steps.size(); i < n && (left > 0 || destroyed != Object::destroyedCount()); ++i) {
    Step& st = *state.steps[i];
    if (st.finished || !st.hasOwner) continue;
    bool match = (live && st.owner.IsSameHandle(handle)) || OwnerGone(true, st.owner, true);
    if (!match) continue;
    --left;
    StopStep(st);
  }
}

bool Scheduler::IsRunning(Coroutine coroutine) { return FindStep(coroutine.id()) != nullptr; }

int Scheduler::RunningCount() {
  int n = 0;
  for (auto& s : S().steps) n += s->finished ? 0 : 1;
  return n;
}

bool Coroutine::IsRunning() const { return Scheduler::IsRunning(*this); }
void Coroutine::Stop() const { Scheduler::Stop(*this); }

// --- delayed calls ---

uint64_t Scheduler::After(double seconds, std::function<void()> fn, Object* owner, CallOptions options) {
  if (!fn) return 0;
  State& s = S();
  auto call = TakeSpare(s.spareCalls);
  call->id = s.nextId++;
  call->owner = Ref<Object>(owner);
  call->hasOwner = owner != nullptr;
  call->name = std::move(options.name);
  call->unscaled = options.unscaled;
  call->dueNs = (options.unscaled ? Time::UnscaledTimeNs() : Time::TimeNs()) + ToNs(seconds);
  call->repeatNs = options.repeatEvery > 0 ? std::max<int64_t>(1, ToNs(options.repeatEvery)) : 0;
  call->fn = std::move(fn);
  int64_t& earliest = call->unscaled ? s.earliestUnscaledDueNs : s.earliestDueNs;
  earliest = std::min(earliest, call->dueNs);
  SchedulerTally::Made(owner, false);
  uint64_t id = call->id;
  s.calls.push_back(std::move(call));
  return id;
}

void Scheduler::Cancel(uint64_t callId) {
  for (auto& c : S().calls) {
    if (c->id == callId) CancelCall(*c);
  }
}

void Scheduler::CancelNamed(const Object* owner, std::string_view name) {
  for (auto& c : S().calls) {
    if (c->name == name && c->owner.Get() == owner) CancelCall(*c);  // the cheaper test first
  }
}

void Scheduler::CancelAll(const Object* owner) {
  if (SchedulerTally::OrphanCalls() == 0 && (!owner || owner->destroyed() || SchedulerTally::Calls(owner) == 0)) return;
  State& state = S();
  Ref<Object> handle = HandleOf(owner);
  bool live = static_cast<bool>(handle);
  uint64_t left = (live ? SchedulerTally::Calls(owner) : 0) + SchedulerTally::OrphanCalls();
  for (size_t i = 0, n = state.calls.size(); i < n && left > 0; ++i) {
    Call& c = *state.calls[i];
    if (c.cancelled || !c.hasOwner) continue;
    if ((live && c.owner.IsSameHandle(handle)) || OwnerGone(true, c.owner, false)) {
      --left;
      CancelCall(c);
    }
  }
}

bool Scheduler::IsPending(const Object* owner, std::string_view name) {
  for (auto& c : S().calls) {
    if (!c->cancelled && c->name == name && c->owner.Get() == owner) return true;  // the cheaper test first
  }
  return false;
}

int Scheduler::PendingCount() {
  int n = 0;
  for (auto& c : S().calls) n += c->cancelled ? 0 : 1;
  return n;
}

// --- phases ---

namespace {
void FireDueCalls(int64_t nowNs, int64_t nowUnscaledNs) {
  State& s = S();
  // Due calls fire in order of due time, then of scheduling; calls made while firing wait a frame.
  // The list is borrowed from the state (no allocation per frame) and given back at the end; a
  // call that runs a frame of its own finds it gone and uses a new one.
  std::vector<Call*> due = std::move(s.dueScratch);
  due.clear();
  int64_t earliest = INT64_MAX, earliestUnscaled = INT64_MAX;
  for (auto& c : s.calls) {
    if (c->cancelled) continue;
    // One branch per clock keeps both bounds in registers through the walk.
    if (c->unscaled) {
      if (c->dueNs <= nowUnscaledNs) {
        due.push_back(c.get());
      } else {
        earliestUnscaled = std::min(earliestUnscaled, c->dueNs);
      }
    } else if (c->dueNs <= nowNs) {
      due.push_back(c.get());
    } else {
      earliest = std::min(earliest, c->dueNs);
    }
  }
  s.earliestDueNs = earliest;
  s.earliestUnscaledDueNs = earliestUnscaled;
  // The list is in order of scheduling, which is the order of ids: sorting by due time, then id,
  // is the stable order without the temporary buffer a stable sort takes from the heap.
  if (due.size() > 1) {
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
      return a->dueNs != b->dueNs ? a->dueNs < b->dueNs : a->id < b->id;
    });
  }
  for (Call* c : due) {
    if (c->cancelled) continue;
    if (OwnerGone(c->hasOwner, c->owner, false)) {
      CancelCall(*c);
      continue;
    }
    if (c->repeatNs > 0) {
      c->dueNs += c->repeatNs;
      int64_t& e = c->unscaled ? s.earliestUnscaledDueNs : s.earliestDueNs;
      e = std::min(e, c->dueNs);
      c->fn();
    } else {
      CancelCall(*c);
      std::function<void()> fn = std::move(c->fn);
      fn();
    }
  }
  due.clear();
  s.dueScratch = std::move(due);
}
}  // namespace

void Scheduler::RunFrame() {
  State& s = S();
  const int64_t nowNs = Time::TimeNs(), nowUnscaledNs = Time::UnscaledTimeNs();
  if (s.earliestDueNs <= nowNs || s.earliestUnscaledDueNs <= nowUnscaledNs) FireDueCalls(nowNs, nowUnscaledNs);
  if (s.cancelledCalls > 0) {
    s.cancelledCalls = 0;
    RemoveEnded(s.calls, s.spareCalls, s.goneCalls, [](const Call& c) { return c.cancelled; });
  }
  RunSteps<WaitKind::NextFrame>();
}

void Scheduler::RunFixed() { RunSteps<WaitKind::Fixed>(); }

void Scheduler::RunEndOfFrame() {
  ++S().eofSerial;
  RunSteps<WaitKind::EndOfFrame>();
}

void Scheduler::Reset() {
  State& s = S();
  // Destroying what the entries hold may schedule again (a frame's locals, a call's or a wait's
  // captures); what it schedules is dropped too, in the next round.
  while (!s.steps.empty() || !s.calls.empty()) {
    // Frames first, counts after: a frame's destructor may stop another step, which counts it
    // done, or start one (hence indexes: the list may grow meanwhile).
    for (size_t i = 0; i < s.steps.size(); ++i) {
      Step& step = *s.steps[i];
      Routine::Handle root = std::exchange(step.root, {});
      if (root && !step.running) root.destroy();
    }
    SchedulerTally::Cleared(s.steps, s.calls);
    // The entries leave the lists before they go: their captures' destructors find them settled.
    std::vector<std::unique_ptr<Step>> steps = std::exchange(s.steps, {});
    std::vector<std::unique_ptr<Call>> calls = std::exchange(s.calls, {});
    s.current = nullptr;
    s.eofSerial = 0;
    s.finishedSteps = s.cancelledCalls = 0;
    s.fixedWaits = s.endOfFrameWaits = s.everyFrameWaits = 0;
    s.earliestDueNs = s.earliestUnscaledDueNs = INT64_MAX;
    s.earliestDeadlineNs = s.earliestRealtimeNs = INT64_MAX;
    steps.clear();
    calls.clear();
  }
}

}  // namespace engine
