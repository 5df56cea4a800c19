/*
 * Serves reads and writes from one process-wide map and remembers which keys differ from the
 * backend. Setters and DeleteKey change the map and mark the key; Save turns the marked keys into
 * one batch and unmarks them once the backend has taken it. Use swaps the backend and refills the
 * map from it, and OpenFile, UseMemory and Close all go through it.
 */
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPrefsBackend.h"
#include "engine/storage/SqlitePrefsBackend.h"

namespace engine {
namespace {

// Lets the maps be searched with a string_view without building a std::string per read.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct PrefsState {
  std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryPrefsBackend>();
  std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> entries;
  // Also holds deleted keys, which are no longer in entries.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Null both for a missing key and for one stored as another type. The pointer leads into the map,
// so it must be used before the entry is changed or erased.
template <class T>
const T* Find(std::string_view key) {
  auto& entries = State().entries;
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void MarkDirty(std::string_view key) {
  auto& dirty = State().dirty;
  if (dirty.find(key) == dirty.end()) dirty.emplace(key);
}

// Setting the value a key already holds changes nothing to save: a clean key's entry is what the
// store holds, so the save (and its disk syncs) can be skipped.
void Put(std::string_view key, PrefValue value) {
  auto& entries = State().entries;
  auto it = entries.find(key);
  if (it != entries.end()) {
    // The comparison includes the type: int 1 and float 1.0 differ, so such a change is stored and
    // marked.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    entries.emplace(std::string(key), std::move(value));
  }
  MarkDirty(key);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return State().entries.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  auto& entries = State().entries;
  auto it = entries.find(key);
  if (it == entries.end()) return;
  entries.erase(it);
  MarkDirty(key);
}

void Prefs::DeleteAll() {
  PrefsState& s = State();
  // The keys are marked before the map is emptied, since afterwards nothing would tell Save which
  // entries to delete.
  for (const auto& entry : s.entries) s.dirty.insert(entry.first);
  s.entries.clear();
}

bool Prefs::Save() {
  PrefsState& s = State();
  if (s.dirty.empty()) return true;
  std::vector<PrefChange> changes;
  changes.reserve(s.dirty.size());
  for (const std::string& key : s.dirty) {
    auto it = s.entries.find(key);
    // A marked key without an entry becomes a deletion. SetInt("a", 1) and then DeleteKey("a")
    // before a save send a single deletion of "a".
    changes.push_back({key, it == s.entries.end() ? std::nullopt : std::optional<PrefValue>(it->second)});
  }
  if (!s.backend->WriteBatch(changes)) {
    Log::Error("Prefs: save failed; " + std::to_string(changes.size()) + " changes still pending");
    return false;
  }
  s.dirty.clear();
  return true;
}

// Entries of the previous store are not carried over; the map afterwards holds what the opened
// file holds.
bool Prefs::OpenFile(const std::string& folderPath) {
  std::unique_ptr<SqlitePrefsBackend> backend = SqlitePrefsBackend::Open(folderPath);
  if (!backend) {
    Log::Error("Prefs: cannot open a store in " + folderPath + "; keeping preferences in memory");
    UseMemory();
    return false;
  }
  Use(std::move(backend));
  return true;
}

void Prefs::UseMemory() { Use(std::make_unique<MemoryPrefsBackend>()); }

void Prefs::Use(std::unique_ptr<PrefsBackend> backend) {
  // Must come first: it writes to the old backend, and the lines below replace that backend and
  // clear the marks and entries.
  Save();
  PrefsState& s = State();
  s.backend = std::move(backend);
  s.dirty.clear();
  s.entries.clear();
  for (auto& [key, value] : s.backend->LoadAll()) s.entries.emplace(key, std::move(value));
}

void Prefs::Close() { UseMemory(); }

std::vector<std::string> Prefs::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : State().entries) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool Prefs::HasUnsavedChanges() { return !State().dirty.empty(); }

}  // namespace engine
