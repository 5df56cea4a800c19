#include "engine/present/tween/Tweens.h"

#include "engine/present/AppSession.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TakeOut.h"
#include "engine/core/Time.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/tween/ShakeCurve.h"
#include "engine/present/tween/Tweener.h"
#include "engine/util/Random.h"

namespace engine {
namespace {
struct State {
  std::vector<TweenHandle> tweens;
  int walking = 0;          // nested walks over the list
  bool resetPending = false;
  uint64_t compactedAt = 0;  // Tween::ended_ at the last compaction
  std::vector<TweenHandle> dead;  // Compact's working list, kept for its capacity
  AppSession session;
};

// Read by every builder and every frame's step: constant-initialised, so no first-use guard is
// tested on each use, and never destroyed (tweens left at exit are simply not torn down).
constinit NeverDestroyed<State> state;
State& S() { return state.value; }

// A Vector3 of a transform, read and written through its accessors. Plain functions with the
// accessor built in: a call through a member pointer tests on every step whether it is virtual.
struct Channel {
  Vector3 (*get)(const Transform&);
  void (*set)(Transform&, Vector3);
};
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
constexpr Channel ChannelOf() {
  return {[](const Transform& t) { return (t.*Get)(); }, [](Transform& t, Vector3 v) { (t.*Set)(v); }};
}
constexpr Channel kPosition = ChannelOf<&Transform::position, &Transform::SetPosition>();
constexpr Channel kLocalPosition = ChannelOf<&Transform::localPosition, &Transform::SetLocalPosition>();
constexpr Channel kLocalScale = ChannelOf<&Transform::localScale, &Transform::SetLocalScale>();
constexpr Channel kEuler = ChannelOf<&Transform::eulerAngles, &Transform::SetEulerAngles>();
constexpr Channel kLocalEuler = ChannelOf<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>();

// Tweens come and go by the hundred in a level, nearly all of a few sizes: their memory comes
// from the objects' pool, and a block goes back to it once the last handle to its tween has gone.
template <class T, class Access>
std::shared_ptr<Tweener<T, Access>> MakeWith(Access access, T end, float duration) {
  return std::allocate_shared<Tweener<T, Access>>(PoolAllocator<Tweener<T, Access>>(), std::move(access), end,
                                                  duration);
}

template <class T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return MakeWith(FunctionAccess<T>{std::move(getter), std::move(setter)}, end, duration);
}

// A channel of a transform, read and written straight through its accessors: two pointers to
// keep and no std::function to build or to call on every step. The tween targets the transform,
// so it dies with its object and a dead tween is never stepped; Release forgets the transform
// all the same, as the function access drops its setter.
struct ChannelAccess {
  Transform* target;
  const Channel* channel;

  Vector3 Get() const { return channel->get(*target); }
  void Set(Vector3 v) const {
    if (target) channel->set(*target, v);
  }
  void Release() { target = nullptr; }
};
using ChannelTweener = Tweener<Vector3, ChannelAccess>;

// Tweens of a transform target it, and so die with its object.
std::shared_ptr<ChannelTweener> VectorOf(Transform& t, const Channel& c, Vector3 end, float duration) {
  auto tween = MakeWith(ChannelAccess{&t, &c}, end, duration);
  tween->Target(&t);
  return tween;
}

float& AxisOf(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// One axis of a channel.
struct AxisChannel {
  const Channel* channel;
  int axis;
};
constexpr AxisChannel kPositionAxes[3]{{&kPosition, 0}, {&kPosition, 1}, {&kPosition, 2}};
constexpr AxisChannel kLocalPositionAxes[3]{{&kLocalPosition, 0}, {&kLocalPosition, 1}, {&kLocalPosition, 2}};
constexpr AxisChannel kLocalScaleAxes[3]{{&kLocalScale, 0}, {&kLocalScale, 1}, {&kLocalScale, 2}};

// One axis of a channel of a transform, kept as ChannelAccess keeps its channel.
struct AxisAccess {
  Transform* target;
  const AxisChannel* along;

  float Get() const {
    Vector3 v = along->channel->get(*target);
    return AxisOf(v, along->axis);
  }
  void Set(float x) const {
    if (!target) return;
    Vector3 v = along->channel->get(*target);
    AxisOf(v, along->axis) = x;
    along->channel->set(*target, v);
  }
  void Release() { target = nullptr; }
};

std::shared_ptr<Tweener<float, AxisAccess>> AxisOf(Transform& t, const AxisChannel& a, float end, float duration) {
  auto tween = MakeWith(AxisAccess{&t, &a}, end, duration);
  tween->Target(&t);
  return tween;
}

float WrapTo180(float degrees) {
  float r = std::fmod(degrees + 180.f, 360.f);
  if (r < 0) r += 360.f;
  return r - 180.f;
}

// Swings around zero that die away: vibrato swings per second, the backward half scaled by
// elasticity, zero at both ends.
float PunchWave(float t, int swings, float elasticity) {
  float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(swings) * t);
  if (wave < 0) wave *= elasticity;
  return wave * (1 - t);
}

int Swings(int vibrato, float duration) { return std::max(1, static_cast<int>(std::lround(vibrato * duration))); }

// Height of the hops of a jump at progress t: parabolas of height power, zero at each landing.
float Hop(float t, float power, int jumps) {
  float along = t * static_cast<float>(jumps);
  float u = along - std::min(std::floor(along), static_cast<float>(jumps - 1));
  return power * 4 * u * (1 - u);
}

ShakeCurve MakeShake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeCurve(duration, strength, vibrato, randomness, fadeOut, Random::Range(0, INT_MAX));
}
}  // namespace

// --- the manager ---

TweenHandle Tweens::Register(TweenHandle tween) {
  EnsureRun();
  S().tweens.push_back(tween);
  return tween;
}

bool Tweens::AnyAlive() { return !S().tweens.empty(); }

void Tweens::EnsureRun() {
  // A new run of the engine began: the old run's tweens go.
  if (S().session.Begin([] { Step(); })) DropAll();
}

void Tweens::Step() {
  State& s = S();
  if (s.resetPending) DropAll();
  // The frame's seconds on the scaled clock and on the unscaled one, picked by each tween's
  // unscaled_: read from memory, they are not saved and restored around every tween's step.
  const double dt[2] = {static_cast<double>(Time::DeltaNs()) * 1e-9,
                        static_cast<double>(Time::UnscaledDeltaNs()) * 1e-9};
  ++s.walking;
  // Tweens made during the step wait for the next frame.
  for (size_t i = 0, n = s.tweens.size(); i < n && !s.resetPending; ++i) {
    Tween* t = s.tweens[i].get();
    if (!t->parent_) t->Update(dt[t->unscaled_]);
  }
  --s.walking;
  // Dead tweens let go of their functions here only, where none of them is running.
  if (s.walking > 0) return;
  if (s.resetPending) {
    DropAll();
  } else if (Tween::ended_ != s.compactedAt) {
    Compact();
  }
}

void Tweens::Compact() {
  State& s = S();
  // A tween leaves the list only by dying or joining a sequence, both of which move ended_.
  s.compactedAt = Tween::ended_;
  // The dead let go of their functions once the list is settled: what those captured may make or
  // kill tweens as it is destroyed. The working list is borrowed (no allocation per frame).
  std::vector<TweenHandle> gone = std::move(s.dead);
  gone.clear();
  TakeOut(s.tweens, [](const TweenHandle& t) { return !t->active_ || t->parent_ != nullptr; }, gone);
  for (const TweenHandle& t : gone) {
    if (!t->active_) t->Release();
  }
  gone.clear();
  s.dead = std::move(gone);
}

void Tweens::DropAll() {
  State& s = S();
  s.resetPending = false;
  std::vector<TweenHandle> dropped = std::move(s.tweens);
  s.tweens.clear();
  for (const TweenHandle& t : dropped) {
    t->active_ = t->playing_ = false;
    t->Release();
  }
}

void Tweens::Reset() {
  if (S().walking > 0 || Tween::firing_ > 0) {
    S().resetPending = true;
    return;
  }
  DropAll();
}

int Tweens::KillWhere(const std::function<int(Tween&)>& kill) {
  EnsureRun();
  State& s = S();
  int killed = 0;
  ++s.walking;
  for (size_t i = 0, n = s.tweens.size(); i < n && !s.resetPending; ++i) {
    TweenHandle t = s.tweens[i];  // kept alive through its callbacks
    if (t->active_ && !t->parent_) killed += kill(*t);
  }
  --s.walking;
  return killed;
}

int Tweens::Kill(const void* target, bool complete) {
  return KillWhere([&](Tween& t) { return t.KillMatching(target, complete); });
}

int Tweens::KillById(std::string_view id, bool complete) {
  return KillWhere([&](Tween& t) {
    if (t.id() != id) return 0;
    t.Kill(complete);
    return 1;
  });
}

int Tweens::KillAll(bool complete) {
  return KillWhere([&](Tween& t) {
    t.Kill(complete);
    return 1;
  });
}

bool Tweens::IsTweening(const void* target) {
  EnsureRun();
  return std::ranges::any_of(S().tweens, [target](const TweenHandle& t) { return !t->parent_ && t->Involves(target); });
}

int Tweens::ActiveCount() {
  EnsureRun();
  return static_cast<int>(
      std::ranges::count_if(S().tweens, [](const TweenHandle& t) { return t->active_ && !t->parent_; }));
}

// --- transforms ---

TweenHandle Tweens::Move(Transform& t, Vector3 to, float duration) {
  return Register(VectorOf(t, kPosition, to, duration));
}
TweenHandle Tweens::MoveX(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kPositionAxes[0], to, duration));
}
TweenHandle Tweens::MoveY(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kPositionAxes[1], to, duration));
}
TweenHandle Tweens::MoveZ(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kPositionAxes[2], to, duration));
}
TweenHandle Tweens::MoveLocal(Transform& t, Vector3 to, float duration) {
  return Register(VectorOf(t, kLocalPosition, to, duration));
}
TweenHandle Tweens::MoveLocalX(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kLocalPositionAxes[0], to, duration));
}
TweenHandle Tweens::MoveLocalY(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kLocalPositionAxes[1], to, duration));
}
TweenHandle Tweens::MoveLocalZ(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kLocalPositionAxes[2], to, duration));
}
TweenHandle Tweens::Scale(Transform& t, Vector3 to, float duration) {
  return Register(VectorOf(t, kLocalScale, to, duration));
}
TweenHandle Tweens::Scale(Transform& t, float uniform, float duration) {
  return Scale(t, Vector3(uniform, uniform, uniform), duration);
}
TweenHandle Tweens::ScaleX(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kLocalScaleAxes[0], to, duration));
}
TweenHandle Tweens::ScaleY(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kLocalScaleAxes[1], to, duration));
}
TweenHandle Tweens::ScaleZ(Transform& t, float to, float duration) {
  return Register(AxisOf(t, kLocalScaleAxes[2], to, duration));
}

namespace {
std::shared_ptr<ChannelTweener> RotationOf(Transform& t, const Channel& c, Vector3 euler, float duration, RotateMode mode) {
  auto tween = VectorOf(t, c, euler, duration);
  if (mode == RotateMode::Fast) {
    tween->SetShape({}, [](Vector3& start, Vector3& end, bool) {
      end = start + Vector3(WrapTo180(end.x - start.x), WrapTo180(end.y - start.y), WrapTo180(end.z - start.z));
    });
  }
  return tween;
}
}  // namespace

TweenHandle Tweens::Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Register(RotationOf(t, kEuler, euler, duration, mode));
}

TweenHandle Tweens::RotateLocal(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Register(RotationOf(t, kLocalEuler, euler, duration, mode));
}

// --- punches and shakes (linear unless given an ease: the swing carries its own shape) ---

namespace {
TweenHandle PunchVector(Transform& t, const Channel& c, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto tween = VectorOf(t, c, punch, duration);
  int swings = Swings(vibrato, duration);
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  tween->SetShape([punch, swings, elasticity](const Vector3& start, const Vector3&, float e) {
    return start + punch * PunchWave(e, swings, elasticity);
  });
  tween->SetEase(Ease::Linear);
  return tween;
}

TweenHandle Turn(Transform& t, float duration, std::function<Vector3(float)> offset) {
  auto tween = Make<Quaternion>([&t] { return t.localRotation(); }, [&t](Quaternion q) { t.SetLocalRotation(q); },
                                Quaternion::Identity(), duration);
  tween->SetShape([offset = std::move(offset)](const Quaternion& start, const Quaternion&, float e) {
    return start * Quaternion::Euler(offset(e));
  });
  tween->SetEase(Ease::Linear);
  tween->Target(&t);
  return tween;
}

TweenHandle ShakeVector(Transform& t, const Channel& c, ShakeCurve curve, float duration) {
  auto tween = VectorOf(t, c, Vector3{}, duration);
  tween->SetShape(
      [curve = std::move(curve)](const Vector3& start, const Vector3&, float e) { return start + curve.At(e); });
  tween->SetEase(Ease::Linear);
  return tween;
}
}  // namespace

TweenHandle Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Register(PunchVector(t, kLocalPosition, punch, duration, vibrato, elasticity));
}

TweenHandle Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Register(PunchVector(t, kLocalScale, punch, duration, vibrato, elasticity));
}

TweenHandle Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  int swings = Swings(vibrato, duration);
  elasticity = std::clamp(elasticity, 0.f, 1.f);
  return Register(
      Turn(t, duration, [punch, swings, elasticity](float e) { return punch * PunchWave(e, swings, elasticity); }));
}

TweenHandle Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Register(
      ShakeVector(t, kLocalPosition, MakeShake(duration, strength, vibrato, randomness, fadeOut), duration));
}

TweenHandle Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

TweenHandle Tweens::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
  return Register(ShakeVector(t, kLocalScale, MakeShake(duration, strength, vibrato, randomness, fadeOut), duration));
}

TweenHandle Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  ShakeCurve curve = MakeShake(duration, strength, vibrato, randomness, fadeOut);
  return Register(Turn(t, duration, [curve = std::move(curve)](float e) { return curve.At(e); }));
}

// --- jumps and paths ---

namespace {
TweenHandle JumpOf(Transform& t, const Channel& c, Vector3 end, float power, int jumps, float duration) {
  if (jumps < 1) {
    Log::Warning("A jump needs at least one hop; it makes one");
    jumps = 1;
  }
  auto tween = VectorOf(t, c, end, duration);
  tween->SetShape([power, jumps](const Vector3& start, const Vector3& to, float e) {
    return TweenMath::Lerp(start, to, e) + Vector3::Up() * Hop(e, power, jumps);
  });
  return tween;
}

TweenHandle PathOf(Transform& t, const Channel& c, std::vector<Vector3> points, float duration, PathType type) {
  if (points.empty()) Log::Warning("A path tween got no points; it stays where it is");
  Vector3 last = points.empty() ? Vector3{} : points.back();
  auto tween = VectorOf(t, c, last, duration);
  auto path = std::make_shared<TweenPath>();
  tween->SetShape([path](const Vector3&, const Vector3&, float e) { return path->At(e); },
                  [path, type, points = std::move(points)](Vector3& start, Vector3& end, bool relative) {
                    std::vector<Vector3> all{start};
                    for (Vector3 p : points) all.push_back(relative ? start + p : p);
                    *path = TweenPath(type, std::move(all));
                    end = path->end();
                  },
                  [path](const Vector3&, const Vector3&) { return path->length(); });
  return tween;
}
}  // namespace

TweenHandle Tweens::Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
  return Register(JumpOf(t, kPosition, end, power, jumps, duration));
}

TweenHandle Tweens::JumpLocal(Transform& t, Vector3 end, float power, int jumps, float duration) {
  return Register(JumpOf(t, kLocalPosition, end, power, jumps, duration));
}

TweenHandle Tweens::Path(Transform& t, std::vector<Vector3> points, float duration, PathType type) {
  return Register(PathOf(t, kPosition, std::move(points), duration, type));
}

TweenHandle Tweens::PathLocal(Transform& t, std::vector<Vector3> points, float duration, PathType type) {
  return Register(PathOf(t, kLocalPosition, std::move(points), duration, type));
}

// --- sprites ---

TweenHandle Tweens::Fade(SpriteRenderer& sprite, float alpha, float duration) {
  auto tween =
      Make<float>([&sprite] { return sprite.alpha(); }, [&sprite](float a) { sprite.SetAlpha(a); }, alpha, duration);
  tween->Target(&sprite);
  return Register(std::move(tween));
}

TweenHandle Tweens::Tint(SpriteRenderer& sprite, Color color, float duration) {
  auto tween =
      Make<Color>([&sprite] { return sprite.color(); }, [&sprite](Color c) { sprite.SetColor(c); }, color, duration);
  tween->Target(&sprite);
  return Register(std::move(tween));
}

TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  auto tween =
      Make<float>([&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, alpha, duration);
  tween->Target(&graphic);
  return Register(std::move(tween));
}

// --- any value ---

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Register(Make(std::move(getter), std::move(setter), end, duration));
}
TweenHandle Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                       float duration) {
  return Register(Make(std::move(getter), std::move(setter), end, duration));
}
TweenHandle Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float duration) {
  return Register(Make(std::move(getter), std::move(setter), end, duration));
}
TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Register(Make(std::move(getter), std::move(setter), end, duration));
}
TweenHandle Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                       float duration) {
  return Register(Make(std::move(getter), std::move(setter), end, duration));
}

TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
  return Register(Make<float>([from] { return from; }, std::move(setter), to, duration));
}

// --- timelines ---

SequenceHandle Tweens::NewSequence() {
  auto sequence = std::allocate_shared<Sequence>(PoolAllocator<Sequence>());
  Register(sequence);
  return sequence;
}

SequenceHandle Tweens::DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale) {
  SequenceHandle call = NewSequence();
  call->AppendInterval(seconds);
  call->AppendCallback(std::move(fn));
  call->SetUpdate(ignoreTimeScale);
  return call;
}

}  // namespace engine
