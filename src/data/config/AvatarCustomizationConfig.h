/*
 * Holds the switch and unlock level with their defaults, which stand for missing JSON keys.
 */
#pragma once

#include <cstdint>

#include "engine/util/Json.h"

// Avatar, frame and background customisation.
struct AvatarCustomizationConfig {
  bool AvatarCustomization = true;
  int32_t FeatureUnlockLevel = 3;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AvatarCustomizationConfig, AvatarCustomization, FeatureUnlockLevel)
