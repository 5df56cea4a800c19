/*
 * Checks how numbers are written and read with a dot or a comma as the decimal separator.
 */
#include "engine/util/DeviceCulture.h"

#include <gtest/gtest.h>

namespace {

class DeviceCultureTest : public ::testing::Test {
 protected:
  // The separator is shared by the whole process, so a comma left behind would change the results
  // of later tests.
  void TearDown() override { engine::DeviceCulture::SetDecimalSeparator('.'); }
};

TEST_F(DeviceCultureTest, NumbersAreRoundedHalfToEvenInTheDevicesSeparator) {
  // 0.125 and 0.375 are exact in binary, so they are true halves: they go to the even digits 0.12
  // and 0.38. Trailing zeros are dropped (7.999 gives 8), and -0.001 loses its minus sign.
  const std::tuple<double, int, const char*, const char*> cases[] = {
      {2.0, 2, "2", "2"},       {2.25, 2, "2.25", "2,25"}, {0.125, 2, "0.12", "0,12"}, {0.375, 2, "0.38", "0,38"},
      {2.5, 0, "2", "2"},       {3.5, 0, "4", "4"},        {7.999, 2, "8", "8"},       {-0.001, 2, "0", "0"},
      {12.5, 1, "12.5", "12,5"},
  };
  for (const auto& [value, decimals, dot, comma] : cases) {
    engine::DeviceCulture::SetDecimalSeparator('.');
    EXPECT_EQ(engine::DeviceCulture::FormatNumber(value, decimals), dot) << value;
    engine::DeviceCulture::SetDecimalSeparator(',');
    EXPECT_EQ(engine::DeviceCulture::FormatNumber(value, decimals), comma) << value;
  }
}

TEST_F(DeviceCultureTest, EitherSeparatorReadsBackAndAnythingElseIsRefused) {
  EXPECT_EQ(engine::DeviceCulture::ParseNumber("2.25"), 2.25);
  EXPECT_EQ(engine::DeviceCulture::ParseNumber("2,25"), 2.25);
  EXPECT_EQ(engine::DeviceCulture::ParseNumber("8"), 8);
  // The entire text must be a finite number: blanks at either end and trailing characters refuse
  // it.
  for (const char* bad : {"", " 2", "2 ", "x", "2.5.1x", "inf", "nan"}) {
    EXPECT_FALSE(engine::DeviceCulture::ParseNumber(bad).has_value()) << bad;
  }
}

}  // namespace
