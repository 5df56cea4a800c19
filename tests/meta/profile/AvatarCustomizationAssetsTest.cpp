/*
 * Checks how the names of avatars, frames and backgrounds are read, both from the game's own asset
 * and from texts handed to FromText. The three lists are judged separately: a usable one is kept
 * as written, and plain art replaces one that is missing, malformed or too short. Because the log
 * is shared, it is cleared before a text is read, and the message found there, or its absence, is
 * part of the expected result.
 */
#include "meta/profile/AvatarCustomizationAssets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Names = std::vector<std::string>;
// Two names, because an avatar list with fewer than two is refused: ["A"] ends up as this list.
const Names kPlainAvatars{"AvatarGreyCircle", "AvatarBlueCircle"};
const Names kPlainFrames{"BorderGreyRing"};
const Names kPlainBackgrounds{"BackgroundBluePanel"};

TEST(AvatarCustomizationAssetsTest, TheGameAssetHasItsOwnArt) {
  const AvatarCustomizationAssets& assets = AvatarCustomizationAssets::Get();
  EXPECT_GE(assets.Avatars.size(), 2u);
  // The size check alone would also pass for the plain art, which has two names itself.
  EXPECT_NE(assets.Avatars, kPlainAvatars);
  EXPECT_FALSE(assets.Frames.empty());
  EXPECT_FALSE(assets.Backgrounds.empty());
}

// Each bad text keeps the lists it can read and stands in plain art for the others, with a line
// saying what was wrong.
TEST(AvatarCustomizationAssetsTest, BadTextsStandInPlainArt) {
  struct Case {
    const char* name;
    // An empty optional stands for an asset that was not found, as opposed to a text that was
    // found but cannot be read.
    std::optional<std::string_view> text;
    Names avatars, frames, backgrounds;
    // A fragment of the expected message, searched for in the log.
    const char* logged;
  };
  const Names two{"A", "B"};
  // A text that is no JSON object loses all three lists, while one bad field costs only its own
  // list: with "Frames" given as text, avatars A and B and background G remain.
  const Case cases[] = {
      {"missing asset", std::nullopt, kPlainAvatars, kPlainFrames, kPlainBackgrounds, "plain art stands in"},
      {"not JSON", "{\"Avatars\": [", kPlainAvatars, kPlainFrames, kPlainBackgrounds, "is unreadable"},
      {"not an object", "[\"A\", \"B\"]", kPlainAvatars, kPlainFrames, kPlainBackgrounds, "is unreadable"},
      {"a list of numbers", R"({"Avatars":[1,2],"Frames":["F"],"Backgrounds":["G"]})", kPlainAvatars, {"F"},
       {"G"}, "field \"Avatars\""},
      {"a list that is text", R"({"Avatars":["A","B"],"Frames":"F","Backgrounds":["G"]})", two, kPlainFrames,
       {"G"}, "field \"Frames\""},
      {"one avatar", R"({"Avatars":["A"],"Frames":["F"],"Backgrounds":["G"]})", kPlainAvatars, {"F"}, {"G"},
       "lacks two avatars"},
      {"no backgrounds", R"({"Avatars":["A","B"],"Frames":["F"]})", two, {"F"}, kPlainBackgrounds,
       "lacks two avatars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Clear();
    const AvatarCustomizationAssets assets = AvatarCustomizationAssets::FromText(c.text);
    EXPECT_EQ(assets.Avatars, c.avatars);
    EXPECT_EQ(assets.Frames, c.frames);
    EXPECT_EQ(assets.Backgrounds, c.backgrounds);
    EXPECT_TRUE(engine::Log::Contains(c.logged));
  }
}

TEST(AvatarCustomizationAssetsTest, AGoodTextIsReadAsItStandsWithoutALine) {
  engine::Log::Clear();
  const AvatarCustomizationAssets assets = AvatarCustomizationAssets::FromText(
      R"({"Avatars":["A","B","C"],"Frames":["F"],"Backgrounds":["G","H"],"Unknown":7})");
  EXPECT_EQ(assets.Avatars, (Names{"A", "B", "C"}));
  EXPECT_EQ(assets.Frames, Names{"F"});
  EXPECT_EQ(assets.Backgrounds, (Names{"G", "H"}));
  // The unknown key in the text is passed over silently, so no line with the profile tag may
  // appear.
  EXPECT_FALSE(engine::Log::Contains("[Profile]"));
}

}  // namespace
