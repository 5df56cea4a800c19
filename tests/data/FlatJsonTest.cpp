#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/FlatJson.h"

namespace {

// Every number of a list read by the document, as nlohmann reads the same text.
void ExpectNumbersAsTheParserReadsThem(const std::string& list) {
  SCOPED_TRACE(list);
  const nlohmann::json expected = nlohmann::json::parse(list);
  FlatJson doc;
  ASSERT_TRUE(doc.Parse(list));
  std::vector<FlatJson::Node> read = doc.Root().Elements();
  ASSERT_EQ(read.size(), expected.size());
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(expected[i].dump());
    ASSERT_EQ(read[i].is_number_integer(), expected[i].is_number_integer());
    ASSERT_EQ(read[i].is_number_unsigned(), expected[i].is_number_unsigned());
    if (expected[i].is_number_unsigned()) {
      EXPECT_EQ(read[i].number<uint64_t>(), expected[i].get<uint64_t>());
    } else if (expected[i].is_number_integer()) {
      EXPECT_EQ(read[i].number<int64_t>(), expected[i].get<int64_t>());
    } else {
      // Bit for bit: the sign of a zero and the last bit of a rounding count.
      EXPECT_EQ(std::bit_cast<uint64_t>(read[i].number<double>()), std::bit_cast<uint64_t>(expected[i].get<double>()));
    }
  }
}

TEST(FlatJsonTest, NumbersReadAsTheParserReadsThem) {
  ExpectNumbersAsTheParserReadsThem(
      "[0, -0, 7, -7, 999999999999999999, -999999999999999999, 1000000000000000000, -1000000000000000000,"
      " 18446744073709551615, -9223372036854775808, 0.0, -0.0, 0.1, 0.28, 0.3, 0.94, 2.5, -2.5, 1.0000000000001,"
      " 123456789012345, 12345678901234.5, 0.000000000000001, 1234567890123456.7, 0.1234567890123456,"
      " 1e-1, 2.5E+0, 1e22, 1e23, 123456789012345678901234567890.5]");
  // Decimals of every length up to the 17 digits a double needs, from a fixed generator.
  uint64_t state = 12345;
  auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  for (int round = 0; round < 40; ++round) {
    std::string list = "[";
    for (int i = 0; i < 50; ++i) {
      int digits = 1 + static_cast<int>(next() % 17);
      int whole = static_cast<int>(next() % static_cast<uint64_t>(digits));  // digits before the point
      std::string number = next() % 4 == 0 ? "-" : "";
      if (whole == 0) number += "0";
      for (int d = 0; d < digits; ++d) {
        if (d == whole) number += ".";
        number += static_cast<char>((d == 0 && whole > 0 ? '1' : '0') + next() % (d == 0 && whole > 0 ? 9 : 10));
      }
      list += (i ? "," : "") + number;
    }
    ExpectNumbersAsTheParserReadsThem(list + "]");
  }
}

// The nodes' names and strings are the document's own: they outlive the text read, whether the
// short reader took it or nlohmann's parser did (escapes), however many strings there are, and
// whether the document copied the text or kept it.
TEST(FlatJsonTest, StringsAreTheDocumentsOwn) {
  for (int mode = 0; mode < 4; ++mode) {
    bool escaped = mode & 1, owned = mode & 2;
    SCOPED_TRACE(std::string(escaped ? "escaped" : "plain") + (owned ? ", owned" : ", copied"));
    auto text = std::make_unique<std::string>("{");
    for (int i = 0; i < 300; ++i) {
      // Short names and values stay inside a string's own room, long ones do not.
      std::string value = std::string(static_cast<size_t>(i % 40), 'v') + std::to_string(i);
      *text += (i ? "," : "") + ("\"key" + std::to_string(i) + "\": \"" + value + (escaped ? "\\n" : "") + "\"");
    }
    *text += "}";
    FlatJson doc;
    ASSERT_TRUE(owned ? doc.ParseOwned(std::move(*text)) : doc.Parse(*text));
    std::fill(text->begin(), text->end(), 'x');
    text.reset();
    FlatJson::Node root = doc.Root();
    ASSERT_EQ(root.size(), 300u);
    for (int i = 0; i < 300; ++i) {
      std::optional<FlatJson::Node> member = root.Find("key" + std::to_string(i));
      ASSERT_TRUE(member && member->is_string()) << i;
      std::string value = std::string(static_cast<size_t>(i % 40), 'v') + std::to_string(i);
      EXPECT_EQ(member->text(), value + (escaped ? "\n" : ""));
    }
  }
}

// One walk gives each name its last member, as Find does, and skips the names it is not asked for.
TEST(FlatJsonTest, FindEachGivesEveryNameItsLastMember) {
  FlatJson doc;
  ASSERT_TRUE(doc.Parse(R"({"a": 1, "b": 2, "skip": 3, "a": "last", "c": [4]})"));
  auto slotOf = [](std::string_view name) -> size_t {
    return name == "a" ? 0 : name == "b" ? 1 : name == "c" ? 2 : name == "d" ? 3 : 99;
  };
  std::vector<std::optional<FlatJson::Node>> members(4);
  doc.Root().FindEach(slotOf, members);
  for (const char* name : {"a", "b", "c", "d"}) {
    SCOPED_TRACE(name);
    std::optional<FlatJson::Node> found = doc.Root().Find(name);
    const std::optional<FlatJson::Node>& each = members[slotOf(name)];
    ASSERT_EQ(each.has_value(), found.has_value());
    if (found) {
      EXPECT_EQ(each->is_string() ? each->text() : "", found->is_string() ? found->text() : "");
    }
  }
  EXPECT_EQ(members[0]->text(), "last");
  EXPECT_TRUE(members[2]->is_array());

  std::vector<std::optional<FlatJson::Node>> untouched(4);
  doc.Root().Find("c")->FindEach(slotOf, untouched);
  for (const auto& member : untouched) EXPECT_FALSE(member);
}

}  // namespace
