/*
 * Imitates video playback by advancing a time value each frame. Play runs Prepare first, Pause
 * keeps the time, and Stop clears both the time and the prepared flag, so the next Play fires
 * prepareCompleted again. Update fires loopPointReached at the clip's end. Clip lengths sit in a
 * table shared by the players.
 */
#include "engine/present/device/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/present/AppSession.h"

namespace engine {
namespace {
std::map<std::string, double, std::less<>>& Lengths() {
  static AppSession session;
  static std::map<std::string, double, std::less<>> lengths;
  if (session.Begin()) lengths.clear();
  return lengths;
}
}  // namespace

void VideoPlayer::RegisterClipLength(std::string clip, double seconds) {
  // The negated test refuses NaN as well as zero and negative lengths.
  if (!(seconds > 0)) {
    Log::Warning("Video clip " + clip + ": length must be positive; ignored");
    return;
  }
  Lengths()[std::move(clip)] = seconds;
}

double VideoPlayer::ClipLength(std::string_view clip) {
  auto it = Lengths().find(clip);
  return it == Lengths().end() ? kDefaultClipLength : it->second;
}

void VideoPlayer::SetClip(std::string clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void VideoPlayer::Prepare() {
  if (clip_.empty()) {
    Log::Warning("VideoPlayer on " + gameObject()->name() + ": no clip to prepare");
    return;
  }
  if (isPrepared_) return;
  isPrepared_ = true;
  prepareCompleted.Invoke(this);
}

void VideoPlayer::Play() {
  Prepare();
  // Still false when there is no clip, or when a prepareCompleted listener called Stop.
  if (!isPrepared_) return;
  isPlaying_ = true;
  isPaused_ = false;
}

void VideoPlayer::Pause() {
  if (!isPlaying_) return;
  isPlaying_ = false;
  isPaused_ = true;
}

void VideoPlayer::Stop() {
  isPlaying_ = isPaused_ = isPrepared_ = false;
  time_ = 0;
}

void VideoPlayer::SetTime(double seconds) { time_ = std::clamp(seconds, 0.0, length()); }

void VideoPlayer::Update() {
  if (!isPlaying_) return;
  time_ += Time::UnscaledDeltaNs() * 1e-9;
  double len = length();
  if (time_ < len) return;
  if (isLooping_) {
    // Carries the excess into the next round: 5.02 s in a 5 s clip becomes 0.02.
    time_ = std::fmod(time_, len);
  } else {
    time_ = len;
    isPlaying_ = false;
  }
  // Comes last, so a Stop or SetTime made by a listener is not overwritten here.
  loopPointReached.Invoke(this);
}

}  // namespace engine
