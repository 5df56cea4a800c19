#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/present/audio/EventInstance.h"
#include "engine/present/audio/SoundCatalog.h"

namespace engine {

// One start of a sound, as it was when it started.
struct PlayedSound {
  std::string path;
  float volume = 1;
  float pitch = 1;
  std::map<std::string, float, std::less<>> parameters;
  Vector3 position;
  double startTime = 0;  // unscaled seconds
};

// The stand-in for the event-based audio middleware: instances of catalogue events that play
// for the event's length on the frame clock (unscaled) unless they loop, and a record of
// every start for tests. Each new App starts with an empty record and the catalogue asset.
class AudioEvents {
 public:
  // An unknown path logs a warning once and gives an invalid instance.
  static EventInstance CreateInstance(std::string_view path);
  static bool HasEvent(std::string_view path);

  static void SetCatalog(SoundCatalog catalog);
  static const SoundCatalog& Catalog();

  // The sounds started, oldest first. A long run keeps the latest kHistoryKept to
  // 2 x kHistoryKept of them, so that memory stays flat over hours of play.
  static constexpr size_t kHistoryKept = 4096;
  static const std::vector<PlayedSound>& History();
  // Starts of one event path (among those the history keeps).
  static int CountPlayed(std::string_view path);
  // Instances starting, playing or stopping.
  static int ActiveCount();
  // Instances not yet freed (playing or not).
  static int InstanceCount();
  static void Reset();

 private:
  friend class EventInstance;
  struct Instance {
    SoundEventInfo info;
    PlayedSound now;  // the current settings; copied into the history on each start
    PlaybackState state = PlaybackState::Stopped;
    int changedFrame = 0;  // Starting and Stopping last until a later frame
    bool released = false;
  };
  struct State;
  static State& S();
  static Instance* Get(uint32_t id);
  static void Start(uint32_t id);
  static void Stop(uint32_t id, bool allowFadeout);
  static void Release(uint32_t id);
  static void FreeIfDone(uint32_t id);
  static void Tick();
};

}  // namespace engine
