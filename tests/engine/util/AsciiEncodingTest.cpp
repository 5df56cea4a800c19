#include "engine/util/AsciiEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiEncodingTest, OneQuestionMarkPerCharacterOutsideAscii) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Max_99", "Max_99"},
      {"Zoé", "Zo?"},              // two UTF-8 bytes, one character
      {"日本", "??"},              // three bytes each
      {"a\xF0\x9F\x98\x80z", "a?z"},  // four bytes
      {"\xFF" "b", "?b"},          // a byte that opens nothing
      {"\xC3", "?"},               // a sequence cut short at the end
      {"\xE6\x97" "c", "?c"},      // a sequence broken by an ASCII byte
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(engine::AsciiEncoding::Encode(in), out) << in;
}

}  // namespace
