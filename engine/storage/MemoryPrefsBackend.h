#pragma once

#include "engine/storage/PrefsBackend.h"

namespace engine {

// Keeps the "stored" entries in memory: for tests and for runs without a data folder.
class MemoryPrefsBackend : public PrefsBackend {
 public:
  std::map<std::string, PrefValue> LoadAll() override;
  bool WriteBatch(const std::vector<PrefChange>& changes) override;

  const std::map<std::string, PrefValue>& stored() const { return stored_; }
  int batchesWritten() const { return batchesWritten_; }
  // Makes the next writes fail, as a full disk would.
  void SetFailWrites(bool fail) { failWrites_ = fail; }

 private:
  std::map<std::string, PrefValue> stored_;
  int batchesWritten_ = 0;
  bool failWrites_ = false;
};

}  // namespace engine
