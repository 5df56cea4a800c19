#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One stored preference value. Booleans are kept as ints 0/1.
using PrefValue = std::variant<int, float, std::string>;

// A change to write: a value to store, or nullopt to delete the key.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

// Where the preference entries live between runs. Prefs keeps its own map in memory and only
// talks to the backend when it opens (LoadAll) and when it saves (WriteBatch).
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  // Every stored entry. A store that cannot be read gives what it could recover (maybe nothing).
  virtual std::map<std::string, PrefValue> LoadAll() = 0;
  // Writes all changes or none of them. False (with a log line) when nothing was written.
  virtual bool WriteBatch(const std::vector<PrefChange>& changes) = 0;
};

}  // namespace engine
