#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A particle effect, headless: keeps whether it plays and emits, its clock and its settings;
// no particles are simulated. Emission runs for `duration` (again and again when looping);
// the last particles live on for `startLifetime`, and a non-looping system stops by itself
// once they are gone. With playOnAwake (the default) it starts whenever its object is enabled.
class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    bool playOnAwake = true;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
  };

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  Color startColor() const { return main_.startColor; }
  void SetStartColor(Color color) { main_.startColor = color; }

  // withChildren: also the systems on child objects (Play: active ones only).
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Stops emitting; the particles already out live on unless clear.
  void Stop(bool withChildren = true, bool clear = false);
  // Removes the particles already out.
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return isPlaying() && emitting_; }
  // Playing, or particles still out.
  bool IsAlive() const { return playing_ || lingering_ > 0; }
  // Seconds into the current emission run.
  float time() const { return time_; }

  // For tests: how often Play reached this system, how many particles Emit asked for.
  int playCount() const { return plays_; }
  int emitCount() const { return emitted_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren, bool activeOnly);
  void PlayOne();
  void StopOne(bool clear);

  MainModule main_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float lingering_ = 0;  // seconds the last particles still live
  int plays_ = 0;
  int emitted_ = 0;
};

}  // namespace engine
