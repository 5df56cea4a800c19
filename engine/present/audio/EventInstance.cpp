/*
 * Forwards the calls made on a handle to the instance record that AudioEvents keeps under id_. The
 * handle holds no sound state itself, so copies with the same id act on the same record. Each
 * method looks the record up afresh and keeps no pointer between calls; when the lookup fails,
 * getters return a neutral value and setters do nothing. Setters write into the record's now part,
 * while start, stop and release go through AudioEvents.
 */
#include "engine/present/audio/EventInstance.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/present/audio/AudioEvents.h"

namespace engine {

bool EventInstance::isValid() const { return AudioEvents::Get(id_) != nullptr; }

// The static empty string gives the returned reference something that outlives the call when there
// is no record.
const std::string& EventInstance::path() const {
  static const std::string none;
  auto* i = AudioEvents::Get(id_);
  return i ? i->now.path : none;
}

void EventInstance::setParameterByName(std::string_view name, float value) {
  auto* i = AudioEvents::Get(id_);
  if (!i) return;
  // Only names listed in the event's info may be set; another name is logged and leaves
  // now.parameters unchanged.
  if (std::find(i->info.parameters.begin(), i->info.parameters.end(), name) == i->info.parameters.end()) {
    Log::Warning("Sound event " + i->now.path + " has no parameter \"" + std::string(name) + "\"");
    return;
  }
  i->now.parameters[std::string(name)] = value;
}

// A name with no entry reads 0, the same as a dead handle, and unlike the setter this logs
// nothing.
float EventInstance::getParameterByName(std::string_view name) const {
  auto* i = AudioEvents::Get(id_);
  if (!i) return 0;
  auto it = i->now.parameters.find(name);
  return it == i->now.parameters.end() ? 0.f : it->second;
}

void EventInstance::setPitch(float pitch) {
  if (auto* i = AudioEvents::Get(id_)) i->now.pitch = pitch;
}
float EventInstance::getPitch() const {
  auto* i = AudioEvents::Get(id_);
  return i ? i->now.pitch : 0.f;
}

void EventInstance::setVolume(float volume) {
  if (auto* i = AudioEvents::Get(id_)) i->now.volume = volume;
}
float EventInstance::getVolume() const {
  auto* i = AudioEvents::Get(id_);
  return i ? i->now.volume : 0.f;
}

void EventInstance::set3DAttributes(Vector3 position) {
  if (auto* i = AudioEvents::Get(id_)) i->now.position = position;
}
Vector3 EventInstance::get3DAttributes() const {
  auto* i = AudioEvents::Get(id_);
  return i ? i->now.position : Vector3{};
}

void EventInstance::start() { AudioEvents::Start(id_); }
void EventInstance::stop(bool allowFadeout) { AudioEvents::Stop(id_, allowFadeout); }
void EventInstance::release() { AudioEvents::Release(id_); }

PlaybackState EventInstance::getPlaybackState() const {
  auto* i = AudioEvents::Get(id_);
  return i ? i->state : PlaybackState::Stopped;
}

}  // namespace engine
