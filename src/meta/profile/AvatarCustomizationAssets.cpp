#include "meta/profile/AvatarCustomizationAssets.h"

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/util/Json.h"

namespace {

std::vector<std::string> Names(const nlohmann::json& json, const char* list) {
  std::vector<std::string> names;
  if (!json.contains(list) || !json[list].is_array()) return names;
  for (const auto& name : json[list]) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

AvatarCustomizationAssets Load() {
  AvatarCustomizationAssets assets;
  const std::optional<std::string> text = engine::Assets::ReadText(AvatarCustomizationAssets::kAsset);
  const std::optional<nlohmann::json> json = text ? engine::Json::Parse(*text) : std::nullopt;
  if (json && json->is_object()) {
    assets.Avatars = Names(*json, "Avatars");
    assets.Frames = Names(*json, "Frames");
    assets.Backgrounds = Names(*json, "Backgrounds");
  }
  if (assets.Avatars.size() < 2 || assets.Frames.empty() || assets.Backgrounds.empty()) {
    engine::Log::Warning(std::string("[Profile] ") + AvatarCustomizationAssets::kAsset +
                         " lacks two avatars, a frame or a background; plain art stands in");
    if (assets.Avatars.size() < 2) assets.Avatars = {"AvatarGreyCircle", "AvatarBlueCircle"};
    if (assets.Frames.empty()) assets.Frames = {"BorderGreyRing"};
    if (assets.Backgrounds.empty()) assets.Backgrounds = {"BackgroundBluePanel"};
  }
  return assets;
}

}  // namespace

const AvatarCustomizationAssets& AvatarCustomizationAssets::Get() {
  static const AvatarCustomizationAssets assets = Load();
  return assets;
}
