#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How one sound event is authored: its own volume, the named parameters it accepts, whether
// it is placed in 3D, how long it plays and whether it loops.
struct SoundEventInfo {
  float volume = 1;
  std::vector<std::string> parameters;
  bool is3D = false;
  float length = 1;
  bool loop = false;
};

// The sound events by path ("event:/SFX/Click"), read from a JSON asset: an object of
// path -> {"volume", "parameters", "is3D", "length", "loop"}; missing members take the defaults.
class SoundCatalog {
 public:
  static constexpr std::string_view kDefaultAsset = "Sounds/catalog.json";

  // nullopt (logged) when the asset is missing or malformed.
  static std::optional<SoundCatalog> Load(std::string_view relativePath = kDefaultAsset);
  static std::optional<SoundCatalog> Parse(std::string_view json, std::string_view source = "catalog");

  const SoundEventInfo* Find(std::string_view path) const;
  void Add(std::string path, SoundEventInfo info) { events_[std::move(path)] = std::move(info); }
  size_t size() const { return events_.size(); }
  const std::map<std::string, SoundEventInfo, std::less<>>& events() const { return events_; }

 private:
  std::map<std::string, SoundEventInfo, std::less<>> events_;
};

}  // namespace engine
