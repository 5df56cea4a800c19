/*
 * Turns a name into a badge by arithmetic on its bytes, with no randomness or state. SeededBadge
 * reduces the two raw sums to list positions, the golden look and a level.
 */
#include "meta/profile/AvatarCustomizationUtils.h"

#include <algorithm>

#include "engine/util/AsciiEncoding.h"

int AvatarCustomizationUtils::GetSeededAvatarIndex(const std::string& name) {
  int sum = 0;
  // Unsigned bytes keep the sum from going negative, so its remainders are valid positions.
  for (char byte : engine::AsciiEncoding::Encode(name)) sum += static_cast<unsigned char>(byte);
  return sum;
}

int AvatarCustomizationUtils::GetSeededFrameIndex(const std::string& name) {
  const std::string bytes = engine::AsciiEncoding::Encode(name);
  int seed = GetSeededAvatarIndex(name);
  // "ABC" gives 198 - 65 - 66 = 67; a name of two bytes or fewer gives 0.
  for (size_t i = 0; i < 2 && i < bytes.size(); ++i) seed -= static_cast<unsigned char>(bytes[i]);
  return seed;
}

AvatarCustomizationUtils::Badge AvatarCustomizationUtils::SeededBadge(const std::string& name, int avatars, int frames,
                                                                      int goldenRange, bool passRunning,
                                                                      int playerLevel) {
  const int s = GetSeededAvatarIndex(name);
  const int f = GetSeededFrameIndex(name);
  Badge badge;
  // The last avatar is the player's alone: its remainder shows the one before it.
  badge.avatar = avatars >= 2 ? std::min(s % avatars, avatars - 2) : 0;
  badge.frame = frames > 0 ? f % frames : 0;
  // Here f is the raw sum, not a position: with 10 frames and a range of 2 it must be at least 7.
  badge.golden = passRunning && badge.avatar <= goldenRange && f >= frames - 1 - goldenRange;
  // The shift runs from -2 to 2: a sum of 131 at player level 10 gives 1 - 2 + 10 = 9.
  badge.level = std::clamp(s % 5 - 2 + playerLevel, 1, MAXIMUM_LEVEL);
  return badge;
}
