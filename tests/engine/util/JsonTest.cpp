/*
 * Checks that a plain struct survives the trip to JSON text and back, and that unreadable text
 * gives an empty result plus a log line instead of an exception. The Progress struct stands for a
 * saved state whose members may be missing, unknown or of the wrong type.
 */
#include "engine/util/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Progress {
  int Level = 1;
  std::string Name = "anon";
  bool Sound = true;
  float Volume = 0.75f;
  std::vector<int> Stars;
  // Volume is compared exactly, which works because 0.5 and 0.75 have exact binary forms.
  bool operator==(const Progress&) const = default;
};
// Generates the conversions for the listed members; a member left out would be neither written nor
// read. Absent ones take their value from a default-built Progress.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, Level, Name, Sound, Volume, Stars)

class JsonTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
};

TEST_F(JsonTest, StructRoundTripsThroughCompactText) {
  Progress p{42, "Mia", false, 0.5f, {3, 1, 2}};
  std::string text = Json::ToText(p);
  // Keys come out in alphabetical order, not in declaration order, hence Stars before Volume.
  EXPECT_EQ(text, R"({"Level":42,"Name":"Mia","Sound":false,"Stars":[3,1,2],"Volume":0.5})");
  EXPECT_EQ(Json::FromText<Progress>(text), p);
}

TEST_F(JsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  std::optional<Progress> p = Json::FromText<Progress>(R"({"Level":5,"Removed":true})");
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, (Progress{5, "anon", true, 0.75f, {}}));
  EXPECT_EQ(Json::FromText<Progress>("{}"), Progress{});
  // A null member (a missing text) reads as absent.
  EXPECT_EQ(Json::FromText<Progress>(R"({"Name":null,"Level":2})"), (Progress{2, "anon", true, 0.75f, {}}));
}

TEST_F(JsonTest, BadTextFailsCleanlyWithTheTypeNameInTheLog) {
  const char* bad[] = {
      "",                          // empty
      "{\"Level\":",               // cut off
      "not json",                  //
      "[1,2]",                     // not an object
      "null",                      //
      R"({"Level":"five"})",       // wrong member type
      R"({"Stars":[1,"x"]})",      // wrong element type
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Cleared for each text, so a line logged for an earlier one cannot satisfy the check.
    Log::Clear();
    EXPECT_EQ(Json::FromText<Progress>(text, "Progress"), std::nullopt);
    EXPECT_TRUE(Log::Contains("Json: cannot read Progress: "));
  }
}

TEST_F(JsonTest, ParseGivesAnyDocumentOrNothing) {
  std::optional<nlohmann::json> doc = Json::Parse(R"({"epoch_seconds": 1700000000123})");
  ASSERT_TRUE(doc);
  // The value does not fit in 32 bits, so this also shows that large integers keep every digit.
  EXPECT_EQ((*doc)["epoch_seconds"].get<int64_t>(), 1700000000123);
  EXPECT_EQ(Json::Parse("{oops"), std::nullopt);
  EXPECT_TRUE(Log::Contains("Json: cannot parse JSON: "));
}

TEST_F(JsonTest, InvalidUtf8IsReplacedInsteadOfThrown) {
  Progress p;
  p.Name = "bad \xff byte";
  std::string text = Json::ToText(p);
  std::optional<Progress> back = Json::FromText<Progress>(text);
  ASSERT_TRUE(back);
  // The three bytes are the UTF-8 form of U+FFFD, the replacement character. The lone 0xff is lost
  // for good, but the rest of the text stays readable.
  EXPECT_EQ(back->Name, "bad \xEF\xBF\xBD byte");
}

}  // namespace
