#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

enum class PlaybackState { Playing, Stopped, Starting, Stopping };

// A handle to one playing (or ready) copy of a sound event. An invalid handle (unknown event,
// or an instance already freed) ignores every call and reads neutral values.
class EventInstance {
 public:
  EventInstance() = default;

  bool isValid() const;
  const std::string& path() const;

  void setParameterByName(std::string_view name, float value);
  float getParameterByName(std::string_view name) const;
  void setPitch(float pitch);
  float getPitch() const;
  void setVolume(float volume);
  float getVolume() const;
  void set3DAttributes(Vector3 position);
  Vector3 get3DAttributes() const;

  void start();
  // With allowFadeout the instance passes through Stopping for one frame, else it stops now.
  void stop(bool allowFadeout = true);
  // Frees the instance once it has stopped; the handle turns invalid then.
  void release();
  PlaybackState getPlaybackState() const;

  uint32_t id() const { return id_; }
  bool operator==(const EventInstance&) const = default;

 private:
  friend class AudioEvents;
  explicit EventInstance(uint32_t id) : id_(id) {}
  uint32_t id_ = 0;
};

}  // namespace engine
