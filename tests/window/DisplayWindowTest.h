#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/window/WindowBackend.h"
#include "support/EngineTest.h"

// An engine on the virtual clock with a real window of 360x640 on a display. Without one the
// test is skipped; run these with
//   xvfb-run -a build/tests/window_tests --gtest_filter='WindowOnDisplay*'
class DisplayWindowTest : public EngineTest {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void SetUp() override {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) {
      GTEST_SKIP() << "no display: run under xvfb-run -a to test the real window";
    }
    EngineTest::SetUp();
    ASSERT_TRUE(window.Open("Orbilune", kWidth, kHeight, engine::WindowBackend::Mode::Visible));
  }
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }

  engine::WindowBackend window;
};
