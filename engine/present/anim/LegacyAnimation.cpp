/*
 * Keeps a list of clip states looked up by name and advances the playing ones by game time.
 * Playing a clip marks its state and unmarks the others; the per-frame update then moves its time
 * and clears the mark at either end.
 */
#include "engine/present/anim/LegacyAnimation.h"

#include "engine/core/Time.h"

namespace engine {

void LegacyAnimation::AddClip(AnimationClip clip) {
  if (State* s = GetState(clip.name)) {
    // Only the clip data is replaced: time, speed and the playing flag carry on.
    s->clip = std::move(clip);
    return;
  }
  states_.push_back({.clip = std::move(clip)});
}

const AnimationClip* LegacyAnimation::clip() const {
  for (const State& s : states_) {
    if (s.clip.name == defaultClip_) return &s.clip;
  }
  return nullptr;
}

void LegacyAnimation::SetClip(const AnimationClip& clip) {
  // A clip already known by this name keeps its stored length.
  if (!GetState(clip.name)) AddClip(clip);
  defaultClip_ = clip.name;
}

LegacyAnimation::State* LegacyAnimation::GetState(std::string_view name) {
  for (State& s : states_) {
    if (s.clip.name == name) return &s;
  }
  return nullptr;
}

bool LegacyAnimation::Play() { return Play(defaultClip_); }

bool LegacyAnimation::Play(std::string_view name) {
  State* target = GetState(name);
  if (!target) return false;
  for (State& s : states_) s.playing = &s == target;
  return true;
}

void LegacyAnimation::Stop() {
  for (State& s : states_) s.playing = false;
}

bool LegacyAnimation::isPlaying() const {
  for (const State& s : states_) {
    if (s.playing) return true;
  }
  return false;
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  for (const State& s : states_) {
    if (s.clip.name == name) return s.playing;
  }
  return false;
}

void LegacyAnimation::Update() {
  float dt = Time::deltaTime();
  for (State& s : states_) {
    if (!s.playing) continue;
    s.time += dt * s.speed;
    if (s.time >= s.clip.length || s.time <= 0) {
      // With length 1, a step from 0.95 by 0.1 gives 1.05, which is held at 1.
      s.time = s.time <= 0 ? 0 : s.clip.length;
      s.playing = false;
    }
  }
}

}  // namespace engine
