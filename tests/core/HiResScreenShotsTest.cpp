#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/HiResScreenShots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/present/ScreenCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/util/PngReader.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The keys of the screenshot tool, with a screen of 4 x 1000 pixels whose rows are numbered in
// their red and green bytes.
class HiResScreenShotsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(4, 1000);
    ScreenCapture::SetSource([] {
      PixelImage image{4, 1000, {}};
      for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 4; ++x) image.rgba.insert(image.rgba.end(), {uint8_t(y & 0xFF), uint8_t(y >> 8), 7, 255});
      }
      return image;
    });
    // With this scene loaded and a 4 by 1000 screen, store shot 2 is named Shots_2_4X1000.png:
    // scene, count, then size.
    Scenes::Register("Shots", [] {});
    Scenes::LoadAsync("Shots");
    Step();
    tool = GameObject::Create("HiResScreenShots")->AddComponent<HiResScreenShots>();
    Step();
  }
  void TearDown() override {
    // The source is set through a static call and would otherwise stay in place after this test.
    ScreenCapture::SetSource({});
    EngineTest::TearDown();
  }
  // Holds the key for one frame, then runs three more after the release, which leaves time for a
  // shot that needs several frames to be written.
  void Press(KeyCode key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    Step(3);
  }
  // Reverses the numbering of the source: row 960 is stored as red 192 and green 3, and 192 + 256
  // * 3 gives 960 again. A transparent pixel yields -1, meaning that no screen row was drawn
  // there.
  static int RowAt(const PixelImage& image, int y) {
    const uint8_t* p = &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
    return p[3] == 0 ? -1 : p[0] + 256 * p[1];
  }

  HiResScreenShots* tool = nullptr;
};

TEST_F(HiResScreenShotsTest, StoreAndGridShotsCountInTheirPreferencesAndLandInTheDataFolder) {
  Press(KeyCode::S);
  Press(KeyCode::S);
  EXPECT_EQ(Prefs::GetInt(HiResScreenShots::kScreenshotKey), 2);
  EXPECT_EQ(tool->screenshotCount, 2);
  std::string second = dataDir().str() + "/Shots_2_4X1000.png";
  EXPECT_EQ(HiResScreenShots::StorePath(2), second);
  ASSERT_TRUE(std::filesystem::exists(dataDir().str() + "/Shots_1_4X1000.png"));
  std::optional<PixelImage> shot = PngReader::Read(second);
  ASSERT_TRUE(shot);
  EXPECT_EQ(RowAt(*shot, 0), 0);
  EXPECT_EQ(RowAt(*shot, 999), 999);
  EXPECT_TRUE(Log::Contains("screenshot store done"));

  Press(KeyCode::G);
  EXPECT_EQ(Prefs::GetInt(HiResScreenShots::kGridScreenshotKey), 1);
  EXPECT_EQ(tool->gridScreenshotCount, 1);
  EXPECT_TRUE(Log::Contains("starting to take GRID screenshot"));
  // Grid shots are counted separately but use the same path function, so the first grid shot is
  // looked up under number 1.
  std::optional<PixelImage> grid = PngReader::Read(HiResScreenShots::StorePath(1));
  ASSERT_TRUE(grid);
  // Moved up by 960 rows: the top shows the screen's row 960, below the last 40 nothing.
  EXPECT_EQ(RowAt(*grid, 0), 960);
  EXPECT_EQ(RowAt(*grid, 39), 999);
  EXPECT_EQ(RowAt(*grid, 40), -1);
}

TEST_F(HiResScreenShotsTest, TheLevelImageHidesTheTutorialAndBackgroundAndWaitsTwoFrames) {
  GameObject* tutorial = GameObject::Create("Canvas Tutorial");
  GameObject* background = GameObject::Create("Background");
  // Press is not used here, because its extra frames would write the image before the check that
  // it does not exist yet.
  Input::QueueKey(KeyCode::T, true);
  Step();
  EXPECT_FALSE(tutorial->activeSelf());
  EXPECT_FALSE(background->activeSelf());
  EXPECT_TRUE(Log::Contains("starting to take screenshot LEVELS"));
  EXPECT_FALSE(std::filesystem::exists(HiResScreenShots::LevelImagePath())) << "written before two frames ended";
  Step(2);
  EXPECT_EQ(HiResScreenShots::LevelImagePath(), dataDir().str() + "/Resources/Level Images/Shots_Frame.png");
  EXPECT_TRUE(PngReader::Read(HiResScreenShots::LevelImagePath()));
  EXPECT_EQ(tool->screenshotCount, 2);
}

TEST_F(HiResScreenShotsTest, SpacePausesAndResumesAndOnlyOneToolLives) {
  Press(KeyCode::Space);
  EXPECT_EQ(Time::timeScale(), 0);
  Press(KeyCode::Space);
  EXPECT_EQ(Time::timeScale(), 1);

  GameObject* second = GameObject::Create("Second");
  second->AddComponent<HiResScreenShots>();
  // The duplicate is removed along with its whole GameObject, and the first tool stays the
  // instance.
  Step();
  EXPECT_EQ(HiResScreenShots::Instance(), tool);
  EXPECT_FALSE(Objects::Find("Second"));
}

TEST_F(HiResScreenShotsTest, WithoutAWindowAShotIsLoggedAndNothingWritten) {
  // With no source there are no pixels to capture, so the key press must end in a log line rather
  // than a file.
  ScreenCapture::SetSource({});
  Press(KeyCode::S);
  EXPECT_TRUE(Log::Contains("nothing shows the game"));
  EXPECT_FALSE(std::filesystem::exists(HiResScreenShots::StorePath(1)));
  EXPECT_FALSE(Log::Contains("screenshot store done"));
}

}  // namespace
