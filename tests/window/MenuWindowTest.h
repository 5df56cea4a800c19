#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/util/PixelImage.h"
#include "engine/window/WindowBackend.h"
#include "menu/MenuScene.h"

// Where the menu's window tests leave their screenshots: $ORBILUNE_SHOTS when set, else
// "orbilune-shots" in the system's temporary folder (never inside a source tree).
inline std::string MenuShotPath(const std::string& name) {
  const char* shots = std::getenv("ORBILUNE_SHOTS");
  std::filesystem::path dir =
      shots && *shots ? std::filesystem::path(shots) : std::filesystem::temp_directory_path() / "orbilune-shots";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

// A press and release of the left button at the screen point through the input, a few frames
// apart; `step` runs frames.
template <class StepFrames>
inline void ClickThroughInput(engine::Vector2 point, StepFrames step) {
  engine::Input::QueueMouse(0, true, point);
  step(2);
  engine::Input::QueueMouse(0, false, point);
  step(2);
}

// The centre of a widget on the screen, in pixels from the bottom-left corner.
inline engine::Vector2 ScreenCentreOf(const char* path) {
  engine::GameObject* go = engine::Objects::Find(path);
  if (!go) return {-1, -1};
  engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The menu page (0..4) whose box holds the middle of the screen; -1 when none does.
inline int MenuPageOnScreen(float screenWidth) {
  for (int page = 0; page < 5; ++page) {
    std::string path = std::string(MenuScene::kPageContent) + "/" + MenuScene::PageName(page);
    engine::GameObject* go = engine::Objects::Find(path);
    if (!go) continue;
    engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
    if (r.x <= screenWidth / 2 && r.x + r.width >= screenWidth / 2) return page;
  }
  return -1;
}

// Pixels of the box around a screen point that are close to the colour.
inline int CountNear(const engine::PixelImage& image, engine::Vector2 centre, int halfWidth, int halfHeight,
                     engine::Color colour, float tolerance) {
  int n = 0;
  for (int dy = -halfHeight; dy <= halfHeight; ++dy) {
    for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
      engine::Color c = image.AtScreenPoint({centre.x + dx, centre.y + dy});
      if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
          std::abs(c.b - colour.b) <= tolerance) {
        ++n;
      }
    }
  }
  return n;
}
