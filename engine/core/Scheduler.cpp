#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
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

struct Step {
  uint64_t id = 0;
  Ref<Object> owner;
  bool hasOwner = false;
  std::string name;
  Routine::Handle root;
  std::coroutine_handle<> top;
  Scheduler::Wait wait;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

struct Call {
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

// Entries with an owner that is gone are dropped by every StopAll / CancelAll. Owners only go
// when something is destroyed, so an entry found alive by the last sweep stays alive until the
// destroyed count moves; only entries made since then need a look-up.
struct OrphanSweep {
  uint64_t destroyed = ~uint64_t{0};  // Object::destroyedCount() at the last sweep
  uint64_t checkedBelow = 0;          // ids below this were looked at by it

  // From which id on entries must be looked up, and notes the sweep as done up to nextId.
  uint64_t Begin(uint64_t nextId) {
    uint64_t from = destroyed == Object::destroyedCount() ? checkedBelow : 0;
    destroyed = Object::destroyedCount();
    checkedBelow = nextId;
    return from;
  }
};

struct State {
  std::vector<std::unique_ptr<Step>> steps;
  std::vector<std::unique_ptr<Call>> calls;
  OrphanSweep stepSweep;
  OrphanSweep callSweep;
  uint64_t nextId = 1;
  uint64_t eofSerial = 0;  // counts end-of-frame phases, so a wait asked during one waits for the next
  Step* current = nullptr;
};

State& S() {
  static State s;
  return s;
}

int64_t ToNs(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::llround(seconds * 1e9));
}

bool OwnerGone(bool hasOwner, const Ref<Object>& owner) { return hasOwner && !owner; }

// The handle of owner while it lives (a destroyed owner's entries are gone-owner entries).
Ref<Object> HandleOf(const Object* owner) { return Ref<Object>(const_cast<Object*>(owner)); }

// Owned by owner (by handle, no look-up) or by something gone; entries older than from were
// found alive by a sweep since which nothing was destroyed.
template <class Entry>
bool OwnedOrOrphan(const Entry& e, const Ref<Object>& owner, bool ownerLive, uint64_t from) {
  if (!e.hasOwner) return false;
  if (ownerLive && e.owner.IsSameHandle(owner)) return true;
  return e.id >= from && !e.owner;
}

Step* FindStep(uint64_t id) {
  for (auto& s : S().steps) {
    if (s->id == id && !s->finished) return s.get();
  }
  return nullptr;
}

void Finish(Step& step) {
  step.finished = true;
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
  step.wait = {};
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
  } else if (step.stopRequested || OwnerGone(step.hasOwner, step.owner)) {
    Finish(step);
  }
}

bool Ready(const Step& step, WaitKind phase) {
  const Scheduler::Wait& w = step.wait;
  bool laterFrame = Time::frameCount() > w.startFrame;
  switch (w.kind) {
    case WaitKind::Seconds: return phase == WaitKind::NextFrame && laterFrame && Time::TimeNs() >= w.deadlineNs;
    case WaitKind::Realtime:
      return phase == WaitKind::NextFrame && laterFrame && Time::UnscaledTimeNs() >= w.deadlineNs;
    case WaitKind::NextFrame: return phase == WaitKind::NextFrame && laterFrame;
    case WaitKind::Until: return phase == WaitKind::NextFrame && laterFrame && w.condition();
    case WaitKind::While: return phase == WaitKind::NextFrame && laterFrame && !w.condition();
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame && w.eofSerial < S().eofSerial;
    case WaitKind::Fixed: return phase == WaitKind::Fixed;
    case WaitKind::None: return false;
  }
  return false;
}

void RunSteps(WaitKind phase) {
  State& s = S();
  size_t count = s.steps.size();  // steps started during this pass already ran to their first wait
  for (size_t i = 0; i < count; ++i) {
    Step& step = *s.steps[i];
    if (step.finished || step.running) continue;
    if (OwnerGone(step.hasOwner, step.owner)) {
      Finish(step);
      continue;
    }
    if (Ready(step, phase)) Resume(step);
  }
  std::erase_if(s.steps, [](const std::unique_ptr<Step>& st) { return st->finished && !st->running; });
}

Scheduler::Wait& BeginWait(WaitKind kind) {
  Scheduler::Wait* w = Scheduler::CurrentWait();
  static Scheduler::Wait orphan;  // awaited outside a started step: nothing will resume it
  if (!w) {
    Log::Error("A step waited without being started by the scheduler; it will never resume");
    return orphan;
  }
  w->kind = kind;
  w->startFrame = Time::frameCount();
  w->eofSerial = S().eofSerial;
  return *w;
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
  BeginWait(WaitKind::Seconds).deadlineNs = Time::TimeNs() + ToNs(seconds);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<>) const noexcept {
  BeginWait(WaitKind::Realtime).deadlineNs = Time::UnscaledTimeNs() + ToNs(seconds);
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

Coroutine Scheduler::Start(Routine routine, Object* owner, std::string name) {
  if (!routine.valid()) return {};
  auto step = std::make_unique<Step>();
  step->id = S().nextId++;
  step->owner = Ref<Object>(owner);
  step->hasOwner = owner != nullptr;
  step->name = std::move(name);
  step->root = routine.Release();
  step->top = step->root;
  Step* raw = step.get();
  S().steps.push_back(std::move(step));
  uint64_t id = raw->id;
  Resume(*raw);  // runs at once up to the first wait
  return Coroutine(id);
}

void Scheduler::Stop(Coroutine coroutine) {
  Step* step = FindStep(coroutine.id());
  if (!step) return;
  if (step->running) {
    step->stopRequested = true;
  } else {
    Finish(*step);
  }
}

void Scheduler::StopNamed(const Object* owner, std::string_view name) {
  for (auto& s : S().steps) {
    if (!s->finished && s->owner.Get() == owner && s->name == name) Stop(Coroutine(s->id));
  }
}

void Scheduler::StopAll(const Object* owner) {
  State& state = S();
  Ref<Object> handle = HandleOf(owner);
  bool live = static_cast<bool>(handle);
  uint64_t from = state.stepSweep.Begin(state.nextId);
  for (auto& s : state.steps) {
    if (s->finished || !OwnedOrOrphan(*s, handle, live, from)) continue;
    if (s->running) {
      s->stopRequested = true;
    } else {
      Finish(*s);
    }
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
  auto call = std::make_unique<Call>();
  call->id = S().nextId++;
  call->owner = Ref<Object>(owner);
  call->hasOwner = owner != nullptr;
  call->name = std::move(options.name);
  call->unscaled = options.unscaled;
  call->dueNs = (options.unscaled ? Time::UnscaledTimeNs() : Time::TimeNs()) + ToNs(seconds);
  call->repeatNs = options.repeatEvery > 0 ? std::max<int64_t>(1, ToNs(options.repeatEvery)) : 0;
  call->fn = std::move(fn);
  uint64_t id = call->id;
  S().calls.push_back(std::move(call));
  return id;
}

void Scheduler::Cancel(uint64_t callId) {
  for (auto& c : S().calls) {
    if (c->id == callId) c->cancelled = true;
  }
}

void Scheduler::CancelNamed(const Object* owner, std::string_view name) {
  for (auto& c : S().calls) {
    if (c->owner.Get() == owner && c->name == name) c->cancelled = true;
  }
}

void Scheduler::CancelAll(const Object* owner) {
  State& state = S();
  Ref<Object> handle = HandleOf(owner);
  bool live = static_cast<bool>(handle);
  uint64_t from = state.callSweep.Begin(state.nextId);
  for (auto& c : state.calls) {
    if (!c->cancelled && OwnedOrOrphan(*c, handle, live, from)) c->cancelled = true;
  }
}

bool Scheduler::IsPending(const Object* owner, std::string_view name) {
  for (auto& c : S().calls) {
    if (!c->cancelled && c->owner.Get() == owner && c->name == name) return true;
  }
  return false;
}

int Scheduler::PendingCount() {
  int n = 0;
  for (auto& c : S().calls) n += c->cancelled ? 0 : 1;
  return n;
}

// --- phases ---

void Scheduler::RunFrame() {
  State& s = S();
  // Due calls fire in order of due time, then of scheduling; calls made while firing wait a frame.
  std::vector<Call*> due;
  for (auto& c : s.calls) {
    if (c->cancelled) continue;
    int64_t now = c->unscaled ? Time::UnscaledTimeNs() : Time::TimeNs();
    if (c->dueNs <= now) due.push_back(c.get());
  }
  std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) { return a->dueNs < b->dueNs; });
  for (Call* c : due) {
    if (c->cancelled) continue;
    if (OwnerGone(c->hasOwner, c->owner)) {
      c->cancelled = true;
      continue;
    }
    if (c->repeatNs > 0) {
      c->dueNs += c->repeatNs;
      c->fn();
    } else {
      c->cancelled = true;
      std::function<void()> fn = std::move(c->fn);
      fn();
    }
  }
  std::erase_if(s.calls, [](const std::unique_ptr<Call>& c) { return c->cancelled; });
  RunSteps(WaitKind::NextFrame);
}

void Scheduler::RunFixed() { RunSteps(WaitKind::Fixed); }

void Scheduler::RunEndOfFrame() {
  ++S().eofSerial;
  RunSteps(WaitKind::EndOfFrame);
}

void Scheduler::Reset() {
  State& s = S();
  for (auto& step : s.steps) {
    if (step->root && !step->running) step->root.destroy();
    step->root = {};
  }
  s.steps.clear();
  s.calls.clear();
  s.stepSweep = {};
  s.callSweep = {};
  s.current = nullptr;
  s.eofSerial = 0;
}

}  // namespace engine
