#pragma once

#include <functional>

#include "engine/util/PixelImage.h"

namespace engine {

// What is on screen, for the tools that save it. The window backend gives the picture while it
// is open; a headless run has none.
class ScreenCapture {
 public:
  using Source = std::function<PixelImage()>;
  // An empty source: nothing shows the game.
  static void SetSource(Source source);
  static bool available();
  // The picture as it stands; empty (logged) when nothing shows the game.
  static PixelImage Read();
};

}  // namespace engine
