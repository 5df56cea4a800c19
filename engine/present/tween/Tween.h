#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/present/tween/Ease.h"

namespace engine {

class Sequence;
class Transform;
class Tween;

// A tween is shared between the manager and whoever holds its handle: a killed tween stays
// readable (IsActive() false) for as long as a handle to it exists.
using TweenHandle = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType {
  Restart,      // every loop runs start -> end
  Yoyo,         // odd loops run back end -> start
  Incremental,  // every loop continues from where the previous one ended
};

// A value animation on the frame clock: waits its delay, then runs its duration once per loop
// through its ease. Made by the builders of Tweens, stepped by the manager after Update, or by
// the Sequence that holds it. Settings return the handle so they chain:
//   Tweens::Move(t, to, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.2f)->OnComplete(done);
// Configure a tween before it starts (or before it joins a sequence).
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- settings ---
  TweenHandle SetEase(Ease ease);
  TweenHandle SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  TweenHandle SetEase(EaseFunction curve);
  TweenHandle SetDelay(float seconds);
  // loops < 0: endless.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time (goes on while the time scale is 0).
  TweenHandle SetUpdate(bool unscaled);
  // The end value is an offset from the value at the start.
  TweenHandle SetRelative(bool relative = true);
  // Runs from the given value to the current one; jumps to the given value at once.
  TweenHandle From(bool relative = false);
  // The duration given to the builder is a speed (units, or degrees, per second).
  TweenHandle SetSpeedBased(bool speedBased = true);
  // Kept after completing (default: killed); a kept tween can Restart.
  TweenHandle SetAutoKill(bool autoKill);
  TweenHandle SetId(std::string id);
  // The key Tweens::Kill(target) finds the tween by. A Transform or Object target also ties the
  // tween to the object's life: once it is destroyed the tween dies without touching it.
  TweenHandle SetTarget(const void* key);
  TweenHandle SetTarget(Transform* transform);
  TweenHandle SetTarget(Object* object);
  // Ties the tween's life to an object without changing its target.
  TweenHandle SetLink(Object* owner);

  TweenHandle OnStart(TweenCallback fn);         // once, when the delay is over
  TweenHandle OnUpdate(TweenCallback fn);        // after every step that moved it
  TweenHandle OnStepComplete(TweenCallback fn);  // at the end of every loop
  TweenHandle OnComplete(TweenCallback fn);      // when the last loop ends
  TweenHandle OnKill(TweenCallback fn);          // when it dies, however

  // --- control ---
  void Play();
  void Pause();
  // Back to the start values and the start of the delay.
  void Restart();
  // Jumps to the end values (an endless tween ends its current loop), runs OnComplete.
  void Complete();
  void Kill(bool complete = false);

  // --- state ---
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  // Seconds of one loop (includeLoops: of all loops; infinite when endless), delay excluded.
  float Duration(bool includeLoops = true) const;
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  // Seconds run since the delay ended.
  float Elapsed(bool includeLoops = true) const;
  // 0..1 of all loops (includeLoops) or of the current loop.
  float ElapsedPercentage(bool includeLoops = true) const;
  const std::string& id() const;
  const void* target() const { return target_; }
  bool unscaled() const { return unscaled_; }

 protected:
  Tween() = default;

  // Reads the start values (once, at the first step after the delay, or at From()).
  virtual void Prepare() {}
  // Moves the tween's values from one point to another. Points are (loop, fraction of the loop);
  // fromLoop -1 means "before the start".
  virtual void Advance(int fromLoop, float fromFraction, int toLoop, float toFraction) = 0;
  // Back to the start values without callbacks.
  virtual void Rewind() = 0;
  // Drops every stored function once the tween is dead (breaks cycles through captures).
  virtual void Release();
  virtual void OnKilled() {}
  // Kills itself (and nested tweens) when the key matches; returns how many died.
  virtual int KillMatching(const void* key, bool complete);
  // Alive and on the key (itself or a nested tween).
  virtual bool Involves(const void* key) const { return active_ && Matches(key); }

  // The eased progress at a point, with yoyo loops running backwards. Inline: every step of
  // every tween asks it.
  float EasedAt(int loop, float fraction) const {
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    if (rare_ && rare_->curve) return rare_->curve(fraction);
    return Evaluate(ease_, fraction, overshoot_, period_);
  }
  bool Matches(const void* key) const;
  void MarkPrepared() { prepared_ = true; }
  bool prepared() const { return prepared_; }
  bool relative() const { return relative_; }
  bool from() const { return from_; }
  bool fromRelative() const { return fromRelative_; }
  bool speedBased() const { return speedBased_; }
  bool incremental() const { return loopType_ == LoopType::Incremental; }
  // Sets the duration of a speed-based tween once its distance is known.
  void SetDurationFromSpeed(float distance);
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetDefaultEase(Ease ease) { ease_ = ease; }
  // False (and the tween killed quietly) once its linked object is gone.
  bool Alive();
  // Runs a callback; false when the tween died inside it.
  bool Fire(const TweenCallback& fn);
  // What SetTarget does, without making a handle to return.
  void Target(Transform* transform);
  void Target(Object* object);

 private:
  friend class Tweens;
  friend class Sequence;

  // Total time since the tween was started, delay included.
  void Update(double dt);
  void Goto(double elapsed);
  void Reach(double elapsed);  // Goto's body
  // Goto's first step after the delay: reads the start values, runs OnStart; false when the
  // tween died.
  bool Start();
  // Goto's end of a step that has callbacks to run or reached the end.
  void Settle(int completedBefore, int completedNow, bool done);
  // What SetLink does, without making a handle to return (SetTarget makes its own).
  void Link(Object* owner);
  void Die();
  double Span() const;  // delay + all loops (endless counts once)

  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  float overshoot_ = kDefaultOvershoot;
  float period_ = 0;
  bool unscaled_ = false;
  bool relative_ = false;
  bool from_ = false;
  bool fromRelative_ = false;
  bool speedBased_ = false;
  bool autoKill_ = true;
  bool linked_ = false;  // life_ was given an object
  const void* target_ = nullptr;
  const void* ownerKey_ = nullptr;  // the object that owns the target (a key, never read)
  Ref<Object> life_;
  // Object::destroyedCount() when life_ was last seen alive: while nothing has been destroyed
  // since, it still is, and the handle need not be looked up on every step.
  uint64_t seenAlive_ = UINT64_MAX;

  // What few tweens are given, kept apart and made on first use: a tween without it is about
  // 200 bytes smaller, and has five functions and a string fewer to build and to let go.
  struct Rare {
    EaseFunction curve;
    std::string id;
    TweenCallback onStart, onUpdate, onStepComplete, onKill;
  };
  Rare& rare();
  // Runs one of the callbacks kept apart: without them there is none, and the answer is
  // whether the tween is alive, as Fire gives for an empty callback.
  bool FireRare(TweenCallback Rare::*callback) { return rare_ ? Fire((*rare_).*callback) : active_; }

  std::unique_ptr<Rare> rare_;
  TweenCallback onComplete_;  // given to most tweens

  bool active_ = true;
  bool playing_ = true;
  bool prepared_ = false;
  bool started_ = false;
  bool complete_ = false;
  double elapsed_ = 0;
  int loop_ = -1;  // -1: not yet run
  float fraction_ = 0;
  Sequence* parent_ = nullptr;

  static inline int firing_ = 0;  // callbacks running right now, across all tweens
  // Moves whenever a tween dies or joins a sequence: the manager's list changes only then.
  static inline uint64_t ended_ = 0;
};

}  // namespace engine
