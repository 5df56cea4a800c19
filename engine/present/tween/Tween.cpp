/*
 * Keeps the clock and life of a tween and leaves the values to its subclass. Update and Goto both
 * run Reach, which waits out the delay, calls Start once, turns the time into a loop and a
 * fraction, and passes these to Advance. Settle then runs the callbacks and ends the tween. A
 * callback may kill the tween, so Fire reports whether it still lives and callers stop when it
 * does not.
 */
#include "engine/present/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The id of a tween that was given none.
const std::string kNoId;
}  // namespace

Tween::Rare& Tween::rare() {
  if (!rare_) rare_ = std::make_unique<Rare>();
  return *rare_;
}

const std::string& Tween::id() const { return rare_ ? rare_->id : kNoId; }

TweenHandle Tween::SetEase(Ease ease) {
  ease_ = ease;
  // A curve takes precedence in EasedAt, so it has to go for the named ease to count.
  if (rare_) rare_->curve = nullptr;
  return shared_from_this();
}

TweenHandle Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  return SetEase(ease);
}

TweenHandle Tween::SetEase(EaseFunction curve) {
  rare().curve = std::move(curve);
  return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
  if (seconds < 0) Log::Warning("Tween delay below 0 counts as 0");
  delay_ = std::max(0.f, seconds);
  return shared_from_this();
}

TweenHandle Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}

TweenHandle Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenHandle Tween::From(bool relative) {
  from_ = true;
  fromRelative_ = relative;
  // Prepare has to read the current values before Rewind replaces them. With prepared_ set, Start
  // will not read them again.
  if (!prepared_ && active_ && Alive()) {
    prepared_ = true;
    Prepare();
    Rewind();
  }
  return shared_from_this();
}

TweenHandle Tween::SetSpeedBased(bool speedBased) {
  speedBased_ = speedBased;
  return shared_from_this();
}

TweenHandle Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}

TweenHandle Tween::SetId(std::string id) {
  rare().id = std::move(id);
  return shared_from_this();
}

TweenHandle Tween::SetTarget(const void* key) {
  target_ = key;
  return shared_from_this();
}

TweenHandle Tween::SetTarget(Transform* transform) {
  Target(transform);
  return shared_from_this();
}

TweenHandle Tween::SetTarget(Object* object) {
  Target(object);
  return shared_from_this();
}

void Tween::Target(Transform* transform) {
  target_ = transform;
  if (transform) {
    ownerKey_ = transform->gameObject();
    Link(transform->gameObject());
  }
}

void Tween::Target(Object* object) {
  target_ = object;
  if (auto* component = dynamic_cast<Component*>(object)) ownerKey_ = component->gameObject();
  Link(object);
}

TweenHandle Tween::SetLink(Object* owner) {
  Link(owner);
  return shared_from_this();
}

void Tween::Link(Object* owner) {
  life_ = Ref<Object>(owner);
  linked_ = owner != nullptr;
  // Forces the next Alive to look at the new object; a count noted for the previous one would
  // vouch for it unseen.
  seenAlive_ = UINT64_MAX;
}

TweenHandle Tween::OnStart(TweenCallback fn) {
  rare().onStart = std::move(fn);
  return shared_from_this();
}

TweenHandle Tween::OnUpdate(TweenCallback fn) {
  rare().onUpdate = std::move(fn);
  return shared_from_this();
}

TweenHandle Tween::OnStepComplete(TweenCallback fn) {
  rare().onStepComplete = std::move(fn);
  return shared_from_this();
}

TweenHandle Tween::OnComplete(TweenCallback fn) {
  onComplete_ = std::move(fn);
  return shared_from_this();
}

TweenHandle Tween::OnKill(TweenCallback fn) {
  rare().onKill = std::move(fn);
  return shared_from_this();
}

void Tween::Play() {
  if (active_ && !parent_) playing_ = true;
}

void Tween::Pause() {
  if (active_ && !parent_) playing_ = false;
}

void Tween::Restart() {
  if (!active_) return;
  if (parent_) {
    Log::Warning("A tween inside a sequence restarts with its sequence");
    return;
  }
  // Without Prepare there are no start values to go back to. started_ and prepared_ stay set, so
  // the next run reuses those values and does not run OnStart again.
  if (prepared_ && Alive()) Rewind();
  elapsed_ = 0;
  loop_ = -1;
  fraction_ = 0;
  complete_ = false;
  playing_ = true;
}

void Tween::Complete() {
  if (!active_) return;
  if (parent_) {
    Log::Warning("A tween inside a sequence completes with its sequence");
    return;
  }
  // An endless tween becomes a finite one here: during loop 3, counted from 0, loops_ turns to 4
  // and Span ends with that loop.
  if (loops_ < 0) loops_ = std::max(loop_, 0) + 1;
  Goto(Span());
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete && !complete_) {
    if (parent_) {
      Goto(Span());
    } else {
      Complete();
    }
  }
  // Reaching the end may already have killed the tween through autoKill_, and Die must not run
  // onKill twice.
  if (active_) Die();
}

// active_ drops first, so a Kill from inside onKill returns at once. The stored functions stay
// until Release, since Die may be running inside one of them.
void Tween::Die() {
  active_ = false;
  ++ended_;
  playing_ = false;
  OnKilled();
  FireRare(&Rare::onKill);
}

void Tween::Release() {
  // One at a time, in the order they have always gone: a chained assignment would copy each
  // emptied function into the next.
  if (rare_) rare_->onKill = nullptr;
  onComplete_ = nullptr;
  if (!rare_) return;
  rare_->onStepComplete = nullptr;
  rare_->onUpdate = nullptr;
  rare_->onStart = nullptr;
  rare_->curve = nullptr;
}

int Tween::KillMatching(const void* key, bool complete) {
  if (!active_ || !Matches(key)) return 0;
  Kill(complete);
  return 1;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const {
  if (complete_) return loops_;
  return std::max(loop_, 0);
}

float Tween::Elapsed(bool includeLoops) const {
  if (!includeLoops) return fraction_ * duration_;
  // elapsed_ can run past the end: 3 s into a tween with a delay of 0.5 and two loops of 1 s
  // leaves 2.5, capped to 2.
  float t = static_cast<float>(std::max(0.0, elapsed_ - delay_));
  return loops_ < 0 ? t : std::min(t, duration_ * static_cast<float>(loops_));
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  if (!started_) return 0;
  if (complete_) return 1;
  if (includeLoops && loops_ > 0) return (static_cast<float>(loop_) + fraction_) / static_cast<float>(loops_);
  return fraction_;
}

bool Tween::Matches(const void* key) const {
  if (!key) return false;
  // The owner counts only while the linked object lives, because a freed address can come to
  // belong to another object.
  return target_ == key || (ownerKey_ == key && life_);
}

// Until this runs, duration_ holds the speed: a distance of 10 at speed 5 becomes 2 s. A second
// call would take those seconds for a speed.
void Tween::SetDurationFromSpeed(float distance) {
  if (!speedBased_ || parent_) return;
  float speed = duration_;
  if (speed <= 0) {
    Log::Warning("A speed-based tween needs a speed above 0; it ends at once");
    duration_ = 0;
    return;
  }
  duration_ = distance / speed;
}

bool Tween::Alive() {
  if (!active_) return false;
  if (!linked_ || seenAlive_ == Object::destroyedCount()) return true;
  if (life_) {
    seenAlive_ = Object::destroyedCount();
    return true;
  }
  Die();
  return false;
}

bool Tween::Fire(const TweenCallback& fn) {
  if (!fn) return active_;
  ++firing_;
  fn();
  --firing_;
  return active_;
}

double Tween::Span() const { return delay_ + static_cast<double>(duration_) * (loops_ < 0 ? 1 : loops_); }

// Nearly every step comes from the manager's frame (Update): the body is inline there, and once
// more in Goto for the other callers.
[[gnu::always_inline]] inline void Tween::Reach(double elapsed) {
  if (!Alive()) return;
  elapsed_ = elapsed;
  double t = elapsed - delay_;
  if (t < 0) {
    // Before the first start this is the delay running. A started tween gets here after Restart or
    // when its sequence goes back, and is held at its start.
    if (!started_) return;
    t = 0;
  }
  // Comes before duration_ is read, as reading the start values may settle the duration of a
  // speed-based tween.
  if (!started_ && !Start()) return;

  const bool endless = loops_ < 0;
  const int loops = endless ? 1 : loops_;
  bool done = false;
  int loop = 0;
  float fraction = 1;
  if (duration_ <= 0) {
    done = true;
    loop = loops - 1;
  } else {
    double cycles = t / duration_;
    // The end is fraction 1 of the last loop, not fraction 0 of one more: with three loops of 1 s,
    // t = 2.5 gives loop 2 at 0.5, and t = 3 gives loop 2 at 1.
    if (!endless && cycles >= loops) {
      done = true;
      loop = loops - 1;
    } else {
      // cycles is never negative here (t >= 0, duration_ > 0), so dropping the fraction is its
      // floor: the same loop as std::floor gives, without the call's rounding sequence that
      // every tween paid on every frame.
      loop = static_cast<int>(cycles);
      fraction = static_cast<float>(cycles - loop);
    }
  }

  const int fromLoop = loop_;
  const bool wasComplete = complete_;
  Advance(fromLoop, fraction_, loop, fraction);
  // Written before Settle runs callbacks, so that a Restart from one of them is not overwritten.
  loop_ = loop;
  fraction_ = fraction;
  // Most steps end here: short of the end, with no callbacks kept apart to run.
  if (!done && !rare_) {
    if (active_) complete_ = false;
    return;
  }
  // The difference is the number of loops ended in this step: from loop 1 to the end of three
  // gives 1 and 3, so two step callbacks. A tween already complete starts at the full count and
  // gets none.
  Settle(wasComplete ? loops : std::max(fromLoop, 0), done ? loops : loop, done);
}

void Tween::Update(double dt) {
  if (!active_ || !playing_ || complete_) return;
  Reach(elapsed_ + dt);
}

void Tween::Goto(double elapsed) { Reach(elapsed); }

[[gnu::noinline]] bool Tween::Start() {
  if (!prepared_) {
    prepared_ = true;
    Prepare();
    if (!active_) return false;
  }
  // Set before onStart runs, so that a Complete called from it does not enter Start again.
  started_ = true;
  return FireRare(&Rare::onStart);
}

[[gnu::noinline]] void Tween::Settle(int completedBefore, int completedNow, bool done) {
  if (!FireRare(&Rare::onUpdate)) return;
  for (int i = completedBefore; i < completedNow && rare_ && rare_->onStepComplete; ++i) {
    if (!Fire(rare_->onStepComplete)) return;
  }
  if (!done) {
    complete_ = false;
    return;
  }
  if (complete_) return;
  complete_ = true;
  if (!Fire(onComplete_)) return;
  // complete_ is tested again because onComplete_ may have called Restart. A nested tween is kept,
  // as its sequence can pass over it again.
  if (autoKill_ && !parent_ && complete_) Kill();
}

}  // namespace engine
