/*
 * Applies each batch to a map that lasts only as long as the object, counting the batches that
 * succeeded.
 */
#include "engine/storage/MemoryPrefsBackend.h"

#include "engine/core/Log.h"

namespace engine {

std::map<std::string, PrefValue> MemoryPrefsBackend::LoadAll() { return stored_; }

bool MemoryPrefsBackend::WriteBatch(const std::vector<PrefChange>& changes) {
  // Checked before the first change, so a refused batch leaves the map untouched.
  if (failWrites_) {
    Log::Error("Prefs: memory store refused the write");
    return false;
  }
  for (const PrefChange& c : changes) {
    if (c.value) {
      stored_[c.key] = *c.value;
    } else {
      stored_.erase(c.key);
    }
  }
  ++batchesWritten_;
  return true;
}

}  // namespace engine
