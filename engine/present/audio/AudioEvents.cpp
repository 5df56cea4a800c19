/*
 * Plays catalogue sound events as timed state, without making sound. Handles carry an id, through
 * which each call looks up its instance; starting one copies its settings into the history. A
 * per-frame tick moves instances through their states and frees those that are both released and
 * stopped. All of it lives in one shared state, replaced when a new session begins.
 */
#include "engine/present/audio/AudioEvents.h"

#include <memory>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/present/AppSession.h"

namespace engine {

struct AudioEvents::State {
  std::optional<SoundCatalog> catalog;
  std::unordered_map<uint32_t, std::unique_ptr<AudioEvents::Instance>> instances;
  std::vector<PlayedSound> history;
  std::set<std::string, std::less<>> warned;
};

namespace {
// Ids are never reused, so a handle kept from an earlier run cannot reach a new instance.
uint32_t g_nextId = 1;
}  // namespace

AudioEvents::State& AudioEvents::S() {
  static AppSession session;
  static State state;
  // Every access passes here, so stale state is dropped before it can be used. The same call hands
  // over the tick callback.
  if (session.Begin([] { Tick(); })) state = State{};
  return state;
}

EventInstance AudioEvents::CreateInstance(std::string_view path) {
  const SoundEventInfo* info = Catalog().Find(path);
  State& s = S();
  if (!info) {
    // The insert succeeds only the first time, which limits the warning to one per path until the
    // state is reset.
    if (s.warned.emplace(path).second) Log::Warning("Sound event not in the catalogue: " + std::string(path));
    return {};
  }
  auto instance = std::make_unique<Instance>();
  // A copy, so replacing the catalogue later does not affect this instance.
  instance->info = *info;
  instance->now.path = std::string(path);
  instance->now.volume = info->volume;
  uint32_t id = g_nextId++;
  s.instances.emplace(id, std::move(instance));
  return EventInstance(id);
}

bool AudioEvents::HasEvent(std::string_view path) { return Catalog().Find(path) != nullptr; }

void AudioEvents::SetCatalog(SoundCatalog catalog) { S().catalog = std::move(catalog); }

const SoundCatalog& AudioEvents::Catalog() {
  State& s = S();
  // Loaded on first use. A failed load stores an empty catalogue, so it is not tried again until
  // the state is reset.
  if (!s.catalog) s.catalog = SoundCatalog::Load().value_or(SoundCatalog{});
  return *s.catalog;
}

const std::vector<PlayedSound>& AudioEvents::History() { return S().history; }

int AudioEvents::CountPlayed(std::string_view path) {
  int n = 0;
  for (const PlayedSound& p : S().history) n += p.path == path ? 1 : 0;
  return n;
}

int AudioEvents::ActiveCount() {
  int n = 0;
  for (const auto& [id, instance] : S().instances) n += instance->state != PlaybackState::Stopped ? 1 : 0;
  return n;
}

int AudioEvents::InstanceCount() { return static_cast<int>(S().instances.size()); }

// Also drops the catalogue, including one given to SetCatalog; the id counter runs on, so old
// handles find nothing.
void AudioEvents::Reset() { S() = State{}; }

AudioEvents::Instance* AudioEvents::Get(uint32_t id) {
  if (id == 0) return nullptr;
  State& s = S();
  auto it = s.instances.find(id);
  return it == s.instances.end() ? nullptr : it->second.get();
}

void AudioEvents::Start(uint32_t id) {
  Instance* instance = Get(id);
  if (!instance) return;
  // Starting again is allowed in any state: it restarts the clock and adds another history entry.
  instance->state = PlaybackState::Starting;
  instance->changedFrame = Time::frameCount();
  instance->now.startTime = Time::UnscaledTimeNs() * 1e-9;
  std::vector<PlayedSound>& history = S().history;
  // At 8192 entries the oldest 4096 go in one block, leaving 4097 after the push. Trimming in
  // blocks avoids shifting the vector on every start.
  if (history.size() >= 2 * kHistoryKept) history.erase(history.begin(), history.begin() + kHistoryKept);
  history.push_back(instance->now);
}

void AudioEvents::Stop(uint32_t id, bool allowFadeout) {
  Instance* instance = Get(id);
  if (!instance || instance->state == PlaybackState::Stopped) return;
  instance->state = allowFadeout ? PlaybackState::Stopping : PlaybackState::Stopped;
  instance->changedFrame = Time::frameCount();
  // May destroy the instance, so the pointer must not be used after this.
  FreeIfDone(id);
}

void AudioEvents::Release(uint32_t id) {
  Instance* instance = Get(id);
  if (!instance) return;
  // Release does not stop the sound: a playing event runs to its end, a looping one until it is
  // stopped.
  instance->released = true;
  FreeIfDone(id);
}

void AudioEvents::FreeIfDone(uint32_t id) {
  Instance* instance = Get(id);
  if (instance && instance->released && instance->state == PlaybackState::Stopped) S().instances.erase(id);
}

// Once per frame: instances move on from Starting and Stopping, reach the end of their event,
// and the released ones that stopped are freed.
void AudioEvents::Tick() {
  State& s = S();
  double now = Time::UnscaledTimeNs() * 1e-9;
  int frame = Time::frameCount();
  for (auto it = s.instances.begin(); it != s.instances.end();) {
    Instance& i = *it->second;
    // Starting and Stopping stay visible for the rest of the frame that set them.
    bool settled = frame > i.changedFrame;
    if (i.state == PlaybackState::Starting && settled) i.state = PlaybackState::Playing;
    if (i.state == PlaybackState::Stopping && settled) i.state = PlaybackState::Stopped;
    // Follows the Starting step, so a very short event can start playing and end in one tick. An
    // event of 0.5 s started at 2.0 stops at the first tick from 2.5 on.
    if (i.state == PlaybackState::Playing && !i.info.loop && now - i.now.startTime >= i.info.length) {
      i.state = PlaybackState::Stopped;
    }
    bool done = i.released && i.state == PlaybackState::Stopped;
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = done ? s.instances.erase(it) : std::next(it);
  }
}

}  // namespace engine
