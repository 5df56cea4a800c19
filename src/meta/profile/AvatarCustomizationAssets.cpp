/*
 * Loads the profile's art lists and makes sure that none of them is too short to use. Get reads
 * the asset's text once and hands it to FromText, which recovers what it can, logs the problems
 * and fills the gaps with plain art. Code that indexes the lists relies on that minimum.
 */
#include "meta/profile/AvatarCustomizationAssets.h"

#include <optional>

#include "data/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"

using Game::Scripts::Data::RecordJson;

namespace {

constexpr const char* kTag = "[Profile] ";

// The asset's three lists, read field by field: a list that cannot be read is left empty.
struct Lists {
  std::vector<std::string> Avatars, Frames, Backgrounds;
  template <class V>
  void Fields(V& v) {
    // These names are the keys looked up in the asset, so they must match its text.
    v("Avatars", Avatars);
    v("Frames", Frames);
    v("Backgrounds", Backgrounds);
  }
};

}  // namespace

AvatarCustomizationAssets AvatarCustomizationAssets::FromText(std::optional<std::string_view> text) {
  AvatarCustomizationAssets assets;
  if (text) {
    std::vector<std::string> problems;
    std::string error;
    std::optional<Lists> lists = RecordJson::Recover<Lists>(*text, &problems, &error);
    if (!lists) engine::Log::Warning(kTag + std::string(kAsset) + " is unreadable: " + error);
    for (const std::string& problem : problems) engine::Log::Warning(kTag + std::string(kAsset) + ": " + problem);
    if (lists) {
      assets.Avatars = std::move(lists->Avatars);
      assets.Frames = std::move(lists->Frames);
      assets.Backgrounds = std::move(lists->Backgrounds);
    }
  }
  // Two avatars are the minimum because SeededBadge never picks the last one. Each list is
  // replaced on its own: one avatar beside five frames changes only the avatars.
  if (assets.Avatars.size() < 2 || assets.Frames.empty() || assets.Backgrounds.empty()) {
    engine::Log::Warning(kTag + std::string(kAsset) + " lacks two avatars, a frame or a background; plain art stands in");
    if (assets.Avatars.size() < 2) assets.Avatars = {"AvatarGreyCircle", "AvatarBlueCircle"};
    if (assets.Frames.empty()) assets.Frames = {"BorderGreyRing"};
    if (assets.Backgrounds.empty()) assets.Backgrounds = {"BackgroundBluePanel"};
  }
  return assets;
}

const AvatarCustomizationAssets& AvatarCustomizationAssets::Get() {
  // Built on the first call and kept for the whole run. The view handed to FromText points into
  // text, which outlives that call.
  static const AvatarCustomizationAssets assets = [] {
    const std::optional<std::string> text = engine::Assets::ReadText(kAsset);
    return FromText(text ? std::optional<std::string_view>(*text) : std::nullopt);
  }();
  return assets;
}
