/*
 * Checks the shape and distinctness of generated ids, and which texts count as an id.
 */
#include "engine/util/Guid.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

TEST(GuidTest, NewGuidsAreLowerCaseVersion4AndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string id = Guid::NewGuid();
    // Stops the test on a malformed id, because the fixed positions read below need the full
    // length.
    ASSERT_TRUE(Guid::IsGuid(id)) << id;
    EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
    // Groups of 8 and 4 digits with their hyphens take 14 characters, so index 14 holds the
    // version digit; five further on, index 19 holds the variant, which is one of 8, 9, a or b.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string_view("89ab").find(id[19]), std::string_view::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

// Upper case is accepted here although new ids are lower case. The moved hyphen and the leading
// blank keep the length at 36, so a length check alone would not catch them.
TEST(GuidTest, IsGuidAcceptsOnlyTheHyphenatedShape) {
  const std::pair<const char*, bool> cases[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"", false},
      {"0f8fad5bd9cb469fa16570867728950e", false},         // no hyphens
      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},   // braces
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},      // one short
      {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},    // one long
      {"0f8fad5bd-9cb-469f-a165-70867728950e", false},     // hyphen moved
      {"0f8fad5g-d9cb-469f-a165-70867728950e", false},     // not hex
      {" f8fad5b-d9cb-469f-a165-70867728950e", false},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Guid::IsGuid(text), expected) << text;
  }
}

}  // namespace
