#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A named clip of a given length (headless: the clip's curves are not modelled, only its time).
struct AnimationClip {
  std::string name;
  float length = 1;
};

// The simple clip player: a set of clips, each with a state of its own (time, speed, playing),
// and a default clip that Play() starts. States advance on game time and stop at either end.
class LegacyAnimation : public Component {
 public:
  struct State {
    AnimationClip clip;
    float time = 0;
    float speed = 1;
    bool playing = false;
  };

  void AddClip(AnimationClip clip);
  const AnimationClip* clip() const;
  // Adds the clip when missing and makes it the default.
  void SetClip(const AnimationClip& clip);
  // Every clip's state, in the order added.
  std::vector<State>& states() { return states_; }
  State* GetState(std::string_view name);

  // Plays the default clip, stopping all others; false when there is none.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

 protected:
  void Update() override;

 private:
  std::vector<State> states_;
  std::string defaultClip_;
};

}  // namespace engine
