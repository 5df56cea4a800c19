#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/present/tween/Sequence.h"
#include "engine/present/tween/Tween.h"
#include "engine/present/tween/TweenPath.h"

namespace engine {

class SpriteRenderer;
class Graphic;
class Transform;

enum class RotateMode {
  Fast,           // the short way round, at most 180 degrees per axis
  FastBeyond360,  // the angles as given: 0 -> 720 spins twice
};

// The tween library: builders and the manager that steps every tween once per frame after
// Update (scaled or unscaled time). Transform tweens target the transform and die with its
// object, never touching it after it is destroyed. Builders return a running tween; see Tween
// for the settings. Punches and shakes work on the local position, rotation and scale.
class Tweens {
 public:
  // --- transforms ---
  static TweenHandle Move(Transform& t, Vector3 to, float duration);
  static TweenHandle MoveX(Transform& t, float to, float duration);
  static TweenHandle MoveY(Transform& t, float to, float duration);
  static TweenHandle MoveZ(Transform& t, float to, float duration);
  static TweenHandle MoveLocal(Transform& t, Vector3 to, float duration);
  static TweenHandle MoveLocalX(Transform& t, float to, float duration);
  static TweenHandle MoveLocalY(Transform& t, float to, float duration);
  static TweenHandle MoveLocalZ(Transform& t, float to, float duration);
  static TweenHandle Scale(Transform& t, Vector3 to, float duration);
  static TweenHandle Scale(Transform& t, float uniform, float duration);
  static TweenHandle ScaleX(Transform& t, float to, float duration);
  static TweenHandle ScaleY(Transform& t, float to, float duration);
  static TweenHandle ScaleZ(Transform& t, float to, float duration);
  // Euler angles in degrees (world, or local).
  static TweenHandle Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static TweenHandle RotateLocal(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

  // A kick towards punch that swings back and forth around the start, dying away and ending
  // exactly at the start. vibrato: swings per second; elasticity 0..1: how far a swing goes
  // past the start (0: never, 1: as far as the kick).
  static TweenHandle PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Random kicks of up to strength (per axis), vibrato kicks per second, each turned up to
  // randomness degrees from straight back; fadeOut shrinks them towards the end. Seeded from
  // the engine's random generator, so a seeded run shakes the same way.
  static TweenHandle ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);
  static TweenHandle ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                                bool fadeOut = true);
  static TweenHandle ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);

  // Moves to end in `jumps` hops of height power (along the world up, or the parent's for
  // JumpLocal), landing exactly on end.
  static TweenHandle Jump(Transform& t, Vector3 end, float power, int jumps, float duration);
  static TweenHandle JumpLocal(Transform& t, Vector3 end, float power, int jumps, float duration);
  // Follows the points from where the transform is, at an even speed; ends exactly on the last
  // point. With SetSpeedBased the duration is a speed along the path. With SetRelative the
  // points are offsets from the start. CubicBezier points: (control 1, control 2, end) per segment.
  static TweenHandle Path(Transform& t, std::vector<Vector3> points, float duration,
                          PathType type = PathType::CatmullRom);
  static TweenHandle PathLocal(Transform& t, std::vector<Vector3> points, float duration,
                               PathType type = PathType::CatmullRom);

  // --- sprites ---
  static TweenHandle Fade(SpriteRenderer& sprite, float alpha, float duration);
  static TweenHandle Tint(SpriteRenderer& sprite, Color color, float duration);
  // A UI image's or text's alpha.
  static TweenHandle Fade(Graphic& graphic, float alpha, float duration);

  // --- any value: read through a getter, written through a setter ---
  // Give the tween a target (SetTarget) to find it by and to tie it to the target's life.
  static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                        float duration);
  static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                        float duration);
  static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  static TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                        float duration);
  // A value of its own from `from` to `to`, handed to setter at every step.
  static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter);

  // --- timelines ---
  static SequenceHandle NewSequence();
  // Runs fn once after seconds (of unscaled time with ignoreTimeScale).
  static SequenceHandle DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale = false);

  // --- the running tweens ---
  // Kills the tweens on a target, or on anything its object (a GameObject key) owns, also
  // inside sequences. complete: jump to the end values first. Returns how many died.
  static int Kill(const void* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  // A live tween on the target (or its object), also inside a sequence.
  static bool IsTweening(const void* target);
  // Tweens alive and not inside a sequence.
  static int ActiveCount();
  // False when no tween outside a sequence is alive (costs nothing; true may still mean none is).
  static bool AnyAlive();
  // Drops every tween without callbacks (a new run of the engine does it by itself). Called
  // from inside a tween callback it waits for the next step.
  static void Reset();

 private:
  static TweenHandle Register(TweenHandle tween);
  static void EnsureRun();
  static void Step();
  static void Compact();
  static void DropAll();
  // Runs kill on every live top-level tween; sums what it returns.
  static int KillWhere(const std::function<int(Tween&)>& kill);
};

}  // namespace engine
