/*
 * Checks that the safe area covers the whole screen until it is set, that bad values leave the old
 * ones in place, and that Restart brings the defaults back.
 */
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class ScreenTest : public EngineTest {};

TEST_F(ScreenTest, SafeAreaFollowsTheResolutionUntilSet) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  Screen::SetResolution(1000, 2000);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1000, 2000));
  Screen::SetSafeArea({0, 80, 1000, 1850});
  // The area set by hand stays as it was, although the screen is now larger.
  Screen::SetResolution(1200, 2400);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 1000, 1850));
}

TEST_F(ScreenTest, BadValuesAreIgnoredAndAppStartRestoresDefaults) {
  Screen::SetResolution(0, 100);
  // One negative side is enough to refuse the whole rectangle.
  Screen::SetSafeArea({0, 0, -1, 10});
  Screen::SetDpi(-3);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  EXPECT_GT(Screen::dpi(), 0);
  EXPECT_TRUE(Log::Contains("resolution must be positive"));
  Screen::SetResolution(640, 480);
  Screen::SetSleepTimeout(Screen::NeverSleep);
  Restart();
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
}

}  // namespace
