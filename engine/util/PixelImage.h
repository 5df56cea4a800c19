#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A picture read back from the renderer: 8-bit RGBA rows from the top.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // The pixel at column x, row y from the top; transparent black outside the picture.
  Color At(int x, int y) const {
    if (!Inside(x, y)) return Color::Clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  }
  // The pixel under a screen point (pixels from the bottom-left corner, as Input and Camera use).
  Color AtScreenPoint(Vector2 screen) const {
    return At(static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y));
  }
};

}  // namespace engine
