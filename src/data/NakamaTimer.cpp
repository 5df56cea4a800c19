/*
 * Runs delayed and per-frame callbacks from one list, checked once per Update against the unscaled
 * clock. Entries get a growing id, which lets Update remove exactly the one it ran. The object
 * survives scene loads, so waiting callbacks do too.
 */
#include "data/NakamaTimer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

double NakamaTimer::Now() { return static_cast<double>(engine::Time::UnscaledTimeNs()) * 1e-9; }

void NakamaTimer::Awake() { engine::Objects::DontDestroyOnLoad(gameObject()); }

void NakamaTimer::DelayedCallback(float delaySeconds, Callback callback) {
  _callbacks.push_back({Now() + delaySeconds, std::move(callback), false, ++nextId_});
}

// A due time of 0 is already past, so the entry runs every frame until cancelled.
void NakamaTimer::UpdateCallback(Callback callback) { _callbacks.push_back({0, std::move(callback), true, ++nextId_}); }

// Removes all entries with this target and operation; fn is not compared.
void NakamaTimer::CancelCallback(const Callback& callback) {
  std::erase_if(_callbacks, [&](const NakamaDelayedCallback& c) { return c.callback.SameAs(callback); });
}

int NakamaTimer::Pending(const void* target, std::string_view operation) const {
  return static_cast<int>(std::count_if(_callbacks.begin(), _callbacks.end(), [&](const NakamaDelayedCallback& c) {
    return c.callback.target == target && c.callback.operation == operation;
  }));
}

// Callbacks may change the list, so due entries are copied first. Removal by id spares a new entry
// that a callback adds under the same name.
void NakamaTimer::Update() {
  double now = Now();
  std::vector<NakamaDelayedCallback> due;
  for (const NakamaDelayedCallback& c : _callbacks) {
    if (c.CallbackTime <= now) due.push_back(c);
  }
  // Entries added or cancelled by a callback count from the next frame; a snapshot entry that
  // an earlier callback cancelled still runs once.
  for (const NakamaDelayedCallback& c : due) {
    if (c.callback.fn) c.callback.fn();
    if (!c.Periodic) std::erase_if(_callbacks, [&](const NakamaDelayedCallback& e) { return e.id == c.id; });
  }
}
