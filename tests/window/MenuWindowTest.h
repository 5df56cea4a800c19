#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Objects.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/util/PixelImage.h"
#include "engine/window/WindowBackend.h"

// Where the menu's window tests leave their screenshots (beside the test executable).
inline std::string MenuShotPath(const std::string& name) {
  std::filesystem::path dir = std::filesystem::current_path() / "screenshots";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

// The centre of a widget on the screen, in pixels from the bottom-left corner.
inline engine::Vector2 ScreenCentreOf(const char* path) {
  engine::GameObject* go = engine::Objects::Find(path);
  if (!go) return {-1, -1};
  engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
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
