/*
 * Turns a JSON asset into a map from event path to SoundEventInfo. Load reads the text and hands
 * it to Parse, which fills the catalogue through Add. A failure at either stage is logged and
 * returned as nullopt.
 */
#include "engine/present/audio/SoundCatalog.h"

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/util/Json.h"

namespace engine {

// Only the members listed here are read from JSON, so a new member of SoundEventInfo must be added
// to this list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SoundEventInfo, volume, parameters, is3D, length, loop)

std::optional<SoundCatalog> SoundCatalog::Load(std::string_view relativePath) {
  std::optional<std::string> text = Assets::ReadText(relativePath);
  if (!text) {
    Log::Error("Sound catalogue missing: " + std::string(relativePath));
    return std::nullopt;
  }
  return Parse(*text, relativePath);
}

std::optional<SoundCatalog> SoundCatalog::Parse(std::string_view json, std::string_view source) {
  using Events = std::map<std::string, SoundEventInfo>;
  std::optional<Events> events = Json::FromText<Events>(json, "sound catalogue");
  if (!events) {
    Log::Error("Sound catalogue unreadable: " + std::string(source));
    return std::nullopt;
  }
  SoundCatalog catalog;
  for (auto& [path, info] : *events) catalog.Add(path, std::move(info));
  return catalog;
}

// The pointer leads into the map, so it stays valid while other paths are added.
const SoundEventInfo* SoundCatalog::Find(std::string_view path) const {
  auto it = events_.find(path);
  return it == events_.end() ? nullptr : &it->second;
}

}  // namespace engine
