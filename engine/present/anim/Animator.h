#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// An animation state machine, headless: parameters, the current state of each layer and its
// normalized time. States are registered with a length (unregistered ones last 1 s and do not
// loop); a transition table maps a trigger to the state it starts. A trigger stays set until a
// transition uses it or ResetTrigger clears it; every SetTrigger is also recorded in order.
class Animator : public Component {
 public:
  struct StateInfo {
    std::string name;
    float normalizedTime = 0;  // 0..1 through the first run; beyond 1 for looped runs
    float length = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
  };

  Animator() = default;
  Animator(const Animator&) = default;

  void AddState(std::string name, float lengthSeconds = 1, bool loop = false);
  // When the trigger is set (and the layer is in fromState, if one is given), the layer plays toState.
  void AddTransition(std::string trigger, std::string toState, int layer = 0, std::string fromState = {});

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const { return pendingTriggers_.contains(name); }
  const std::vector<std::string>& triggersReceived() const { return triggersReceived_; }

  void SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value) { ints_.insert_or_assign(std::string(name), value); }
  int GetInteger(std::string_view name) const;

  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // "" before any state played on the layer.
  const std::string& currentStateName(int layer = 0) const;
  float normalizedTime(int layer = 0) const;
  StateInfo GetCurrentStateInfo(int layer = 0) const;
  // Every state started (by Play or a transition), in order, as "layer:name" when layer > 0.
  const std::vector<std::string>& statesPlayed() const { return statesPlayed_; }

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

 protected:
  void Update() override;

 private:
  struct StateDef {
    float length = 1;
    bool loop = false;
  };
  struct Layer {
    std::string state;
    float normalizedTime = 0;
  };
  struct Transition {
    std::string trigger;
    std::string toState;
    int layer = 0;
    std::string fromState;
  };

  StateDef Definition(std::string_view state) const;
  Layer* LayerAt(int layer, bool create);
  void ApplyTransitions();

  std::map<std::string, StateDef, std::less<>> states_;
  std::vector<Transition> transitions_;
  std::vector<Layer> layers_;
  std::set<std::string, std::less<>> pendingTriggers_;
  std::vector<std::string> triggersReceived_;
  std::vector<std::string> statesPlayed_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
