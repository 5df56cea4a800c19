#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/present/Event.h"

namespace engine {

// Plays a named clip on the frame clock (unscaled, as video runs on its own clock). Headless:
// it keeps the playing state and time. Clip lengths are registered per run; 5 s otherwise.
class VideoPlayer : public Component {
 public:
  static constexpr double kDefaultClipLength = 5.0;
  static void RegisterClipLength(std::string clip, double seconds);
  static double ClipLength(std::string_view clip);

  const std::string& clip() const { return clip_; }
  // A new clip stops the current one.
  void SetClip(std::string clip);
  bool isLooping() const { return isLooping_; }
  void SetLooping(bool loop) { isLooping_ = loop; }

  // Preparing is immediate: prepareCompleted fires before Prepare returns.
  void Prepare();
  bool isPrepared() const { return isPrepared_; }
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return isPlaying_; }
  bool isPaused() const { return isPaused_; }
  double time() const { return time_; }
  void SetTime(double seconds);
  double length() const { return ClipLength(clip_); }

  // Fired when playback reaches the end of the clip, looping or not.
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*> prepareCompleted;

 protected:
  void Update() override;

 private:
  std::string clip_;
  bool isLooping_ = false;
  bool isPrepared_ = false;
  bool isPlaying_ = false;
  bool isPaused_ = false;
  double time_ = 0;
};

}  // namespace engine
