/*
 * Runs a state machine in layers, where each layer holds the name of its state and the time in it
 * as a fraction of the state's length. Update moves the layers forward and then lets
 * ApplyTransitions turn pending triggers into Play calls. Names are looked up on use, so an
 * unknown state gets a default definition. Triggers received and states played are also kept in
 * lists.
 */
#include "engine/present/anim/Animator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int kMaxLayers = 32;

template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

void Animator::AddState(std::string name, float lengthSeconds, bool loop) {
  if (lengthSeconds <= 0) {
    Log::Warning("Animator: state " + name + " needs a length above 0; it lasts 1 s");
    // Update divides by the length, so it must be above 0.
    lengthSeconds = 1;
  }
  states_.insert_or_assign(std::move(name), StateDef{lengthSeconds, loop});
}

void Animator::AddTransition(std::string trigger, std::string toState, int layer, std::string fromState) {
  transitions_.push_back({std::move(trigger), std::move(toState), layer, std::move(fromState)});
}

void Animator::SetTrigger(std::string_view name) {
  // This list keeps repeats and is left alone by ResetTrigger, while a pending trigger is removed
  // when it is used or reset.
  triggersReceived_.emplace_back(name);
  pendingTriggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
  auto it = pendingTriggers_.find(name);
  if (it != pendingTriggers_.end()) pendingTriggers_.erase(it);
}

bool Animator::GetBool(std::string_view name) const { return Lookup(bools_, name, false); }
float Animator::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.f); }
int Animator::GetInteger(std::string_view name) const { return Lookup(ints_, name, 0); }

Animator::StateDef Animator::Definition(std::string_view state) const { return Lookup(states_, state, StateDef{}); }

Animator::Layer* Animator::LayerAt(int layer, bool create) {
  if (layer < 0 || layer >= kMaxLayers) {
    Log::Warning("Animator: no layer " + std::to_string(layer));
    return nullptr;
  }
  auto index = static_cast<size_t>(layer);
  if (index >= layers_.size()) {
    if (!create) return nullptr;
    // Growing the vector may move the layers, so a Layer pointer should not be held across a call
    // that can create one. Layers added below the requested one have no state and are skipped by
    // Update.
    layers_.resize(index + 1);
  }
  return &layers_[index];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Layer* l = LayerAt(layer, true);
  if (!l) return;
  l->state = std::string(stateName);
  l->normalizedTime = std::max(0.f, normalizedTime);
  // Layer 0 is recorded by the bare name, others with a prefix: "Run" on layer 1 becomes "1:Run".
  statesPlayed_.push_back(layer == 0 ? l->state : std::to_string(layer) + ":" + l->state);
}

const std::string& Animator::currentStateName(int layer) const {
  static const std::string kNone;
  auto index = static_cast<size_t>(layer);
  // A negative layer turns into a huge index in the cast, so the sign is tested first.
  return layer >= 0 && index < layers_.size() ? layers_[index].state : kNone;
}

float Animator::normalizedTime(int layer) const {
  auto index = static_cast<size_t>(layer);
  return layer >= 0 && index < layers_.size() ? layers_[index].normalizedTime : 0.f;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
  const std::string& name = currentStateName(layer);
  StateDef def = Definition(name);
  return {name, normalizedTime(layer), def.length, def.loop};
}

void Animator::ApplyTransitions() {
  for (const Transition& t : transitions_) {
    if (!pendingTriggers_.contains(t.trigger)) continue;
    if (!t.fromState.empty() && currentStateName(t.layer) != t.fromState) continue;
    // The first matching transition in the order added uses up the trigger. A trigger that matches
    // none stays pending for later updates.
    ResetTrigger(t.trigger);
    Play(t.toState, t.layer);
  }
}

void Animator::Update() {
  float dt = updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  for (Layer& layer : layers_) {
    if (layer.state.empty()) continue;
    StateDef def = Definition(layer.state);
    // With a length of 2 s, speed 1 and a frame of 0.5 s the fraction grows by 0.25. Looping
    // states go on past 1, so 2.5 is halfway through the third round; a negative speed stops at 0.
    layer.normalizedTime = std::max(0.f, layer.normalizedTime + dt * speed_ / def.length);
    if (!def.loop) layer.normalizedTime = std::min(layer.normalizedTime, 1.f);
  }
  // Comes after the advance, so a state entered here begins to move on the next Update.
  ApplyTransitions();
}

}  // namespace engine
