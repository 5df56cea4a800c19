#include <gtest/gtest.h>

#include <string>

#include "FirstSceneFixture.h"
#include "MenuWindowTest.h"
#include "RealPointer.h"
#include "engine/present/ui/Slider.h"
#include "engine/storage/Prefs.h"
#include "menu/MenuStyle.h"
#include "menu/SettingsPanel.h"
#include "menu/SettingsToggleController.h"
#include "menu/SettingsUI.h"

using namespace engine;

namespace {

std::string InSettings(const char* path) { return std::string(MenuScene::kCanvas) + "/" + MenuScene::kSettingsPopup + "/" + path; }

// The game from its first scene: the settings opened with a click on the top bar, a switch
// flipped with a click, the game quit and started again on the same data folder.
class SettingsWindowTest : public FirstSceneFixture {
 protected:
  // A click on a widget, through the window's own input or the display's pointer.
  void ClickOn(const std::string& path) {
    Vector2 at = ScreenCentreOf(path.c_str());
    ASSERT_GT(at.x, 0) << path << " is not on screen";
    if (pointer_) {
      ASSERT_TRUE(pointer_->MoveTo(at));
      ASSERT_TRUE(pointer_->Press());
      pointer_->Hold(3);
      ASSERT_TRUE(pointer_->Release());
      Run(0.1);
    } else {
      ClickAt(at);
    }
  }
  bool OpenSettings() {
    ClickOn(MenuScene::kSettingsButton);
    Run(0.3);
    return Objects::Find(InSettings("Box")) != nullptr;
  }
  SettingsToggleController* Hints() {
    GameObject* go = Objects::Find(InSettings(SettingsPanel::kHints));
    return go ? go->GetComponent<SettingsToggleController>() : nullptr;
  }
  // The switch's green fill under its middle, left of the knob.
  int GreenOfHints(const PixelImage& image) {
    Vector2 at = ScreenCentreOf(InSettings(SettingsPanel::kHints).c_str());
    return CountNear(image, {at.x - 10, at.y}, 3, 3, MenuStyle::palette.play, 0.06f);
  }
  void RestartInWindow(WindowBackend::Mode mode) {
    window.Close();
    RestartGame();
    OpenWindow(mode);
    if (pointer_) pointer_.emplace(window, app());
  }

  // Turns the hints off with a click and finds them off after a restart.
  void FlipHintsAndRestart(WindowBackend::Mode mode, const std::string& shots) {
    ASSERT_TRUE(StartToMenu());
    Run(1);
    ASSERT_TRUE(OpenSettings()) << "the settings button opens the panel";
    ASSERT_NE(Hints(), nullptr);
    EXPECT_TRUE(Hints()->isOn()) << "hints are on by default";
    EXPECT_EQ(Prefs::GetInt(SettingsUI::HINTS_ON, -1), 1);
    EXPECT_GT(GreenOfHints(window.ReadPixels()), 30) << "an on switch shows its green fill";
    window.Screenshot(MenuShotPath(shots + "_open"));

    ClickOn(InSettings(SettingsPanel::kHints));
    EXPECT_FALSE(Hints()->isOn());
    EXPECT_EQ(Prefs::GetInt(SettingsUI::HINTS_ON, -1), 0);
    ClickOn(InSettings(SettingsPanel::kCloseButton));
    Run(0.3);
    EXPECT_EQ(Objects::Find(InSettings("Box")), nullptr) << "Close removes the panel";

    RestartInWindow(mode);
    ASSERT_TRUE(StartToMenu());
    Run(1);
    ASSERT_TRUE(OpenSettings());
    ASSERT_NE(Hints(), nullptr);
    EXPECT_FALSE(Hints()->isOn()) << "the switch kept its place across the restart";
    EXPECT_EQ(Prefs::GetInt(SettingsUI::HINTS_ON, -1), 0);
    PixelImage after = window.ReadPixels();
    window.Screenshot(MenuShotPath(shots + "_after_restart"));
    EXPECT_EQ(GreenOfHints(after), 0) << "an off switch shows no fill";
    // The other settings are still at their defaults.
    auto* music = Objects::Find(InSettings(SettingsPanel::kMusicSlider))->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(music->value(), SettingsUI::MUSIC_DEFAULT_VALUE);
  }

  std::optional<RealPointer> pointer_;
};

TEST_F(SettingsWindowTest, AClickTurnsHintsOffAndARestartKeepsThemOff) {
  OpenWindow(WindowBackend::Mode::Offscreen);
  FlipHintsAndRestart(WindowBackend::Mode::Offscreen, "settings");
}

// Under a virtual display, with the display's own pointer (xvfb-run -a ... 'WindowOnDisplay*').
class WindowOnDisplaySettingsTest : public SettingsWindowTest {};

TEST_F(WindowOnDisplaySettingsTest, ThePointerTurnsHintsOffAndARestartKeepsThemOff) {
  OpenOnDisplay();
  if (IsSkipped()) return;
  pointer_.emplace(window, app());
  FlipHintsAndRestart(WindowBackend::Mode::Visible, "display_settings");
}

}  // namespace
