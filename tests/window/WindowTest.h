#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/util/PixelImage.h"
#include "engine/window/WindowBackend.h"
#include "support/EngineTest.h"

// Events as SDL delivers them from the mouse and the keyboard; the next PumpEvents hands them on.
inline void PushMouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

inline void PushMouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

inline void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&e);
}

// A press at the first screen point, a drag through the others and a release at the last, a
// few frames per step as a hand would.
inline void DragThrough(engine::WindowBackend& window, engine::App& app, const std::vector<engine::Vector2>& points) {
  auto windowXY = [&](engine::Vector2 p) {
    return std::pair{static_cast<int>(p.x), window.height() - 1 - static_cast<int>(p.y)};
  };
  for (size_t i = 0; i < points.size(); ++i) {
    auto [x, y] = windowXY(points[i]);
    if (i == 0) {
      PushMouseButton(true, x, y);
    } else {
      PushMouseMotion(x, y);
    }
    window.PumpEvents();
    app.StepFrames(6);
  }
  auto [x, y] = windowXY(points.back());
  PushMouseButton(false, x, y);
  window.PumpEvents();
  app.Step();
}

// An engine on the virtual clock with an off-screen window of 360x640 pixels (no display).
class WindowTest : public EngineTest {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(window.Open("window test", kWidth, kHeight, engine::WindowBackend::Mode::Offscreen));
  }
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }

  // An orthographic main camera at z = -10 looking along +z, 5 units from the centre to the top.
  engine::Camera* MakeCamera(engine::Color background = {0.05f, 0.05f, 0.2f, 1}) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->backgroundColor = background;
    return camera;
  }

  engine::SpriteRenderer* MakeSprite(const std::string& sprite, engine::Vector3 position,
                                     engine::Color tint = engine::Color::White(), float scale = 1) {
    engine::GameObject* go = engine::GameObject::Create(sprite);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale({scale, scale, 1});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>(sprite);
    renderer->SetColor(tint);
    return renderer;
  }

  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // The events reach the engine, then one frame runs (and draws).
  void PumpAndStep() {
    ASSERT_TRUE(window.PumpEvents());
    Step();
  }

  engine::WindowBackend window;
};

// Red, green and blue each within the tolerance (the screen has no alpha).
inline bool Near(engine::Color actual, engine::Color expected, float tolerance = 0.03f) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

inline testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance = 0.03f) {
  if (Near(actual, expected, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                     << ") is not near (" << expected.r << ", " << expected.g << ", " << expected.b
                                     << ")";
}

// Pixels of the box (screen pixels from the bottom-left) whose colour is near c.
inline int CountNear(const engine::PixelImage& image, engine::Rect box, engine::Color c, float tolerance = 0.1f) {
  int n = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
      n += Near(image.AtScreenPoint({static_cast<float>(x), static_cast<float>(y)}), c, tolerance) ? 1 : 0;
    }
  }
  return n;
}
