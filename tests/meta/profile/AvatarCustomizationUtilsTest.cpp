#include "meta/profile/AvatarCustomizationUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Utils = AvatarCustomizationUtils;

TEST(AvatarCustomizationUtilsTest, TheBadgeExamples) {
  struct Case {
    const char* name;
    int sum, frameSeed;
    int avatar, frame;
    bool golden;
    int level;
  };
  // 20 avatars, 12 frames, range 2, the pass running, the player at level 10.
  const Case cases[] = {
      {"Bob", 275, 98, 15, 2, false, 8},
      {"Zoe", 302, 101, 2, 5, true, 10},
      {"Max_99", 503, 329, 3, 5, false, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetSeededAvatarIndex(c.name), c.sum) << c.name;
    EXPECT_EQ(Utils::GetSeededFrameIndex(c.name), c.frameSeed) << c.name;
    const Utils::Badge badge = Utils::SeededBadge(c.name, 20, 12, 2, true, 10);
    EXPECT_EQ(badge.avatar, c.avatar) << c.name;
    EXPECT_EQ(badge.golden, c.golden) << c.name;
    if (!c.golden) {
      EXPECT_EQ(badge.frame, c.frame) << c.name;
    }
    EXPECT_EQ(badge.level, c.level) << c.name;
  }
}

TEST(AvatarCustomizationUtilsTest, EdgeCases) {
  // An empty name: avatar 0, frame 0; golden only when the range reaches the last frames.
  EXPECT_EQ(Utils::SeededBadge("", 20, 12, 2, true, 10).avatar, 0);
  EXPECT_FALSE(Utils::SeededBadge("", 20, 12, 2, true, 10).golden);
  EXPECT_TRUE(Utils::SeededBadge("", 20, 3, 2, true, 10).golden);
  // One or two letters leave a frame seed of 0.
  EXPECT_EQ(Utils::GetSeededFrameIndex("A"), 0);
  EXPECT_EQ(Utils::GetSeededFrameIndex("Ab"), 0);
  // A remainder of A - 1 shows avatar A - 2: "Bob" sums 275, 275 mod 12 = 11.
  EXPECT_EQ(Utils::SeededBadge("Bob", 12, 12, 2, false, 10).avatar, 10);
  // No pass, no gold.
  EXPECT_FALSE(Utils::SeededBadge("Zoe", 20, 12, 2, false, 10).golden);
  // A wider range (the champions league's 8) turns Max_99's avatar 3 golden.
  EXPECT_TRUE(Utils::SeededBadge("Max_99", 20, 12, 8, true, 10).golden);
  // Levels stay within the bounds.
  for (const char* name : {"Bob", "Zoe", "Max_99", "Ann", "Li"}) {
    const int low = Utils::SeededBadge(name, 20, 12, 2, false, 1).level;
    const int high = Utils::SeededBadge(name, 20, 12, 2, false, 50).level;
    EXPECT_GE(low, 1);
    EXPECT_LE(low, 3);
    EXPECT_GE(high, 48);
    EXPECT_LE(high, 50);
  }
  // An accented letter counts as "?".
  EXPECT_EQ(Utils::GetSeededAvatarIndex("Zoé"), 'Z' + 'o' + '?');
}

}  // namespace
