/*
 * Checks placeholder patterns filled with texts or with numbers, and the query whether a pattern
 * uses a given argument. A malformed pattern gives an empty result, never a partly filled text.
 */
#include "engine/util/TextFormat.h"

#include <gtest/gtest.h>

#include "engine/util/DeviceCulture.h"

using engine::TextFormat;

namespace {

TEST(TextFormat, ValidPatternsReplaceTheirPlaceholders) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Doubled braces stand for one literal brace, so three around 0 give the value inside braces. A
  // positive width pads on the left, a negative one on the right, and a width below the text's
  // length cuts nothing. Blanks are allowed after the index but not before it.
  const Case cases[] = {
      {"{0}d {1}h", "2d 05h"},
      {"{1} then {0} then {1}", "05 then 2 then 05"},
      {"no placeholder", "no placeholder"},
      {"", ""},
      {"{{0}} is literal", "{0} is literal"},
      {"{{{0}}}", "{2}"},
      {"[{0,4}]", "[   2]"},
      {"[{0,-4}]", "[2   ]"},
      {"[{1,1}]", "[05]"},
      {"{0:D2} ignores the format", "2 ignores the format"},
      {"{0 }", "2"},
      {"{0, 3}", "  2"},
      {"{ 0}", nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> text = TextFormat::Format(c.pattern, {"2", "05"});
    // A null expectation marks a pattern that must be refused.
    if (!c.expected) {
      EXPECT_FALSE(text) << c.pattern;
    } else {
      EXPECT_EQ(text, c.expected) << c.pattern;
    }
  }
}

TEST(TextFormat, MalformedPatternsGiveNothing) {
  // {2} is well formed but has no argument, as two are passed. The long numbers check that a huge
  // width is refused instead of padded, and that an index too large for an integer does not wrap
  // round to a valid one.
  for (const char* pattern : {"{0", "0}", "{", "}", "{}", "{x}", "{-1}", "{2}", "{0,}", "{0,x}", "{0{1}}",
                              "{0,1000000}", "{0,-1000000}", "{99999999999999999999}"}) {
    EXPECT_FALSE(TextFormat::Format(pattern, {"a", "b"})) << pattern;
  }
}

TEST(TextFormat, UsesTellsWhetherAValidPatternHoldsAPlaceholder) {
  EXPECT_TRUE(TextFormat::Uses("{0} days", 0, 1));
  EXPECT_TRUE(TextFormat::Uses("{0,3:x} days", 0, 1));
  EXPECT_FALSE(TextFormat::Uses("Days", 0, 1));
  EXPECT_FALSE(TextFormat::Uses("{{0}} days", 0, 1));
  // A pattern that could not be formatted counts as using nothing, even if the wanted placeholder
  // is there.
  EXPECT_FALSE(TextFormat::Uses("{0} {1}", 0, 1));  // {1} has no argument
  EXPECT_FALSE(TextFormat::Uses("{0 days", 0, 1));
  EXPECT_TRUE(TextFormat::Uses("{1} {0}", 1, 2));
}

}  // namespace

namespace {

TEST(TextFormat, NumbersTakeTheirFormatInTheDevicesCulture) {
  struct Case {
    const char* pattern;
    double value;
    const char* dot;
    const char* comma;
  };
  // A 0 after the point is a digit that is always written, a # one that is dropped when it is not
  // needed: 3 gives 3.00 with the first and 3 with the second.
  const Case cases[] = {
      {"{0:0.0}", 10, "10.0", "10,0"},
      {"{0:0.0}", 1.5, "1.5", "1,5"},
      {"{0:0.0}", 0.25, "0.2", "0,2"},  // halves to even
      {"{0:0.##}", 2.5, "2.5", "2,5"},
      {"{0:0.##}", 3, "3", "3"},
      {"{0:0.00} %", 7, "7.00 %", "7,00 %"},
      {"{0}", 0.5, "0.5", "0,5"},
      {"{0,6:0.0}", 2, "   2.0", "   2,0"},
  };
  for (const Case& c : cases) {
    engine::DeviceCulture::SetDecimalSeparator('.');
    EXPECT_EQ(TextFormat::FormatNumbers(c.pattern, {c.value}), c.dot) << c.pattern;
    engine::DeviceCulture::SetDecimalSeparator(',');
    EXPECT_EQ(TextFormat::FormatNumbers(c.pattern, {c.value}), c.comma) << c.pattern;
  }
  // There is no fixture to restore the shared separator, so it is put back by hand before the test
  // ends.
  engine::DeviceCulture::SetDecimalSeparator('.');
  // Number formatting refuses a format it does not know, whereas text arguments ignore theirs.
  EXPECT_FALSE(TextFormat::FormatNumbers("{0:N2}", {1}));
  EXPECT_FALSE(TextFormat::FormatNumbers("{1:0.0}", {1}));
}

}  // namespace
