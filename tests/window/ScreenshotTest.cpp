/*
 * Saves the window to a PNG and decodes it to show that file and window hold the same pixels, then
 * checks that the game's own capture reads the open window and stops being available once it
 * closes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WindowTest.h"
#include "engine/present/ScreenCapture.h"
#include "engine/util/PngReader.h"
#include "engine/window/SpriteLook.h"

using namespace engine;

namespace {

class ScreenshotTest : public WindowTest {};

TEST_F(ScreenshotTest, TheFileHoldsWhatIsOnScreen) {
  MakeCamera({0, 0, 0, 1});
  MakeSprite("red", {0, 0, 0}, Color::White(), 2);
  Step();
  std::string path = dataDir().str() + "/shot.png";
  ASSERT_TRUE(window.Screenshot(path));
  std::optional<PixelImage> decoded = PngReader::Read(path);
  ASSERT_TRUE(decoded);
  PixelImage shown = window.ReadPixels();
  EXPECT_EQ(decoded->width, kWidth);
  EXPECT_EQ(decoded->height, kHeight);
  EXPECT_EQ(decoded->rgba, shown.rgba);
  // The sprite sits at the origin, mid-picture, and its white tint leaves its own colour
  // unchanged. Pixel (2, 2) lies well outside it and shows the camera's black background.
  EXPECT_TRUE(ColorNear(decoded->At(kWidth / 2, kHeight / 2), SpriteLook::Of("red", SpriteLook::Shape::Circle).color));
  EXPECT_TRUE(ColorNear(decoded->At(2, 2), Color::Black()));
}

TEST_F(ScreenshotTest, TheOpenWindowIsWhatTheGameCaptures) {
  MakeCamera({0, 0, 0, 1});
  MakeSprite("red", {0, 0, 0}, Color::White(), 2);
  Step();
  ASSERT_TRUE(ScreenCapture::available());
  EXPECT_EQ(ScreenCapture::Read().rgba, window.ReadPixels().rgba);
  window.Close();
  EXPECT_FALSE(ScreenCapture::available());
}

}  // namespace
