/*
 * Holds candidate names loaded from a JSON asset and draws single names within length bounds.
 * LoadAsset fills the list; drawing works on a copy, so the pool is never used up.
 */
#include "events/competitive/PseudoPool.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/util/Json.h"
#include "engine/util/Random.h"

std::string PseudoPool::GetRandomString(int _minCharacterCount, int _maxCharacterCount) const {
  const std::string bounds = "min:" + std::to_string(_minCharacterCount) + " max:" + std::to_string(_maxCharacterCount);
  if (_maxCharacterCount != -1 && _maxCharacterCount < _minCharacterCount) {
    engine::Log::Warning("Error string size asked with " + bounds + " return empty");
    return {};
  }
  std::vector<std::string> left = _strings;
  // Each turn removes the drawn candidate, so the loop ends after at most one pass over the pool.
  // Because the bounds are exclusive, a minimum of 1 accepts lengths from 2, and 1 with 2 accepts
  // none.
  while (!left.empty()) {
    int index = engine::Random::Range(0, static_cast<int>(left.size()));
    std::string candidate = std::move(left[static_cast<size_t>(index)]);
    left.erase(left.begin() + index);
    int length = static_cast<int>(candidate.size());
    if (length > _minCharacterCount && (_maxCharacterCount == -1 || length < _maxCharacterCount)) return candidate;
  }
  engine::Log::Warning("No string selection found with " + bounds + " return empty");
  return {};
}

bool PseudoPool::LoadAsset(const char* asset) {
  // A filled pool is kept as it is, even when another asset is asked for.
  if (!_strings.empty()) return true;
  name = asset;
  const std::optional<std::string> text = engine::Assets::ReadText(asset);
  const std::optional<nlohmann::json> json = text ? engine::Json::Parse(*text) : std::nullopt;
  // The order matters: contains must come before the lookup, as a const JSON object may not be
  // indexed by an absent key.
  if (!json || !json->is_object() || !json->contains("_strings") || !(*json)["_strings"].is_array()) {
    engine::Log::Warning(std::string(asset) + " holds no name list; the rows stay unnamed");
    return false;
  }
  for (const auto& entry : (*json)["_strings"]) {
    if (entry.is_string()) _strings.push_back(entry.get<std::string>());
  }
  return true;
}
