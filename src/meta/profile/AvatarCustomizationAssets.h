#pragma once

#include <string>
#include <vector>

// The one art list of the profile: avatars, frames and backgrounds by id (a list position). The
// player's badge, the generated contestants' badges and the profile screen all read it.
struct AvatarCustomizationAssets {
  static constexpr const char* kAsset = "Profile/AvatarCustomizationAssets.json";

  std::vector<std::string> Avatars, Frames, Backgrounds;

  // The game's asset, read once; a missing or unreadable one is logged and stands in with one
  // plain avatar pair and frame, so badges still draw.
  static const AvatarCustomizationAssets& Get();
};
