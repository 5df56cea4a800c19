#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "RealPointer.h"
#include "WindowTest.h"
#include "app/StartScene.h"
#include "board/GameBoardManager.h"
#include "data/ABTestManager.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Image.h"
#include "engine/window/WindowBackend.h"
#include "level/LevelGoal.h"
#include "level/LevelLoader.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/MenuScene.h"
#include "support/BackendTest.h"

// The game as the program starts it, from its first scene, in a window, on the loopback
// backend: the start-up signs in, so the menu's play button opens the level at once.
class FirstSceneFixture : public BackendTest {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void OpenWindow(engine::WindowBackend::Mode mode) {
    ABTestManager::ResetConfigs();
    ASSERT_TRUE(window.Open("Orbilune", kWidth, kHeight, mode));
  }
  // A visible window driven by the display's own pointer; the test is skipped without an X
  // display or xdotool (callers return when IsSkipped()).
  void OpenOnDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    if (!(x11 && *x11)) GTEST_SKIP() << "no X display: run under xvfb-run -a to test the real pointer";
    if (!RealPointer::Available()) GTEST_SKIP() << "no xdotool to drive the pointer (ORBILUNE_WITH_XVFB=1 scripts/deps)";
    OpenWindow(engine::WindowBackend::Mode::Visible);
  }
  void TearDown() override {
    window.Close();
    ABTestManager::ResetConfigs();
    BackendTest::TearDown();
  }

  // Events pumped before every frame, as the program's loop does.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    return engine::HeadlessRunner::StepUntil(app(), [&] { return !window.PumpEvents() || done(); }, maxSeconds) &&
           done();
  }
  void Run(double seconds) { RunUntil([] { return false; }, seconds); }

  // A press and a release at a screen point, through the window's input.
  void ClickAt(engine::Vector2 screen) {
    int x = static_cast<int>(screen.x), y = kHeight - 1 - static_cast<int>(screen.y);
    PushMouseButton(true, x, y);
    Run(0.1);
    PushMouseButton(false, x, y);
    Run(0.1);
  }
  // No fader covers the scene.
  static bool FaderGone() {
    for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
      if (fader->image && fader->image->enabled()) return false;
    }
    return true;
  }
  static bool In(const char* scene) { return engine::Scenes::ActiveName() == scene; }

  // The first scene, run until the menu shows.
  bool StartToMenu() {
    StartScene::RegisterScenes();
    StartScene::Open(std::nullopt);
    return RunUntil([] { return In(GameScenes::kMenuScene) && FaderGone(); }, 20);
  }
  // The play button's box on screen (pixels from the bottom-left).
  static engine::Rect PlayButtonBox() {
    engine::GameObject* button = engine::Objects::Find(MenuScene::kPlayButton);
    return button ? engine::RectTransform::Of(button)->ScreenRect() : engine::Rect{};
  }
  // Level 1 is a drawing-game level under the default configuration. A test that plays the
  // board on it turns the mini-game switch off, as the level tests do.
  static void PlayTheBoardOnLevelOne() {
    const GlobalConfig& config = ABTestManager::GlobalConfig;
    EXPECT_TRUE(config.MiniGame);
    EXPECT_EQ(config.MiniGameStart, 1);
    EXPECT_EQ(config.MiniGameSpacing, 5);
    ABTestManager::GlobalConfig.MiniGame = false;
  }
  // The drawing scene is open for saga level 1, uncovered.
  bool OpenedDrawingLevelOne() {
    return RunUntil([] { return In(BlackoutFader::kDrawGameScene) && FaderGone(); }, 10) &&
           engine::Prefs::GetInt(BlackoutFader::kDrawLevels) == 1;
  }
  // The level scene is open on the board of level 1, settled and uncovered.
  bool OpenedLevelOne() {
    if (!RunUntil([] { return In(GameScenes::kLevelScene) && FaderGone(); }, 10)) return false;
    Run(2);  // the board builds and settles
    auto* board = engine::Objects::FindObjectOfType<GameBoardManager>();
    // Saga level 1 comes from the classic track under the default configuration.
    std::optional<LevelInfo> one = LevelLoader::LoadClassic(1);
    const LevelGoal* goal = LevelGoal::Instance();
    return board && one && goal && goal->levelNumber == 1 && board->GridXSize() == one->Grid_Width &&
           board->GridZSize() == one->Grid_Height;
  }

  engine::WindowBackend window;
};
