#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one art list of the profile: avatars, frames and backgrounds by id (a list position). The
// player's badge, the generated contestants' badges and the profile screen all read it.
struct AvatarCustomizationAssets {
  static constexpr const char* kAsset = "Profile/AvatarCustomizationAssets.json";

  std::vector<std::string> Avatars, Frames, Backgrounds;

  // The game's asset, read once; a missing or unreadable one is logged and stands in with one
  // plain avatar pair and frame, so badges still draw.
  static const AvatarCustomizationAssets& Get();
  // The lists read from the asset's text (none: the asset is missing); a list that cannot be
  // read, or is too short, is logged and stands in as Get() says.
  static AvatarCustomizationAssets FromText(std::optional<std::string_view> text);
};
