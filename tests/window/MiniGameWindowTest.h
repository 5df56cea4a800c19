#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "RealPointer.h"
#include "WindowTest.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/window/WindowBackend.h"

// A mini-game scene (Fixture: the digging or the drawing fixture) in an off-screen window of
// 360x640, driven by the window's own mouse events.
template <class Fixture>
class MiniGameWindowTest : public Fixture {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  void SetUp() override {
    Fixture::SetUp();
    ASSERT_TRUE(window.Open("mini-game test", kWidth, kHeight, engine::WindowBackend::Mode::Offscreen));
  }
  void TearDown() override {
    window.Close();
    Fixture::TearDown();
  }
  // The window's pixel row counts from the top.
  std::pair<int, int> WindowXY(engine::Vector3 world) const {
    engine::Vector2 s = Fixture::ScreenOf(world);
    return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
  }
  void Pump() {
    ASSERT_TRUE(window.PumpEvents());
    this->Step();
  }
  void Keep(const char* name) {
    if (const char* dir = std::getenv("ORBILUNE_SHOTS")) window.Screenshot(std::string(dir) + "/" + name);
  }

  engine::WindowBackend window;
};

// A real window on a display, played with the display's own pointer; skipped without one.
template <class Fixture>
class MiniGameOnDisplayTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    const char* x11 = std::getenv("DISPLAY");
    if (!(x11 && *x11)) GTEST_SKIP() << "no X display: run under xvfb-run -a to test the real pointer";
    if (!RealPointer::Available()) GTEST_SKIP() << "no xdotool to drive the pointer (ORBILUNE_WITH_XVFB=1 scripts/deps)";
    ASSERT_TRUE(window.Open("Orbilune", 360, 640, engine::WindowBackend::Mode::Visible));
  }
  void TearDown() override {
    window.Close();
    Fixture::TearDown();
  }
  void Keep(const char* name) {
    if (const char* dir = std::getenv("ORBILUNE_SHOTS")) window.Screenshot(std::string(dir) + "/" + name);
  }

  engine::WindowBackend window;
};
