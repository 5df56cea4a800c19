#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/PixelImage.h"

namespace engine {

// Writes pictures as compressed PNG files (8-bit RGBA) through libpng. Needs no window: the
// screenshots and any picture built in memory go through it.
class PngWriter {
 public:
  // Empty (with a log line) when the picture is empty or has the wrong number of pixels.
  static std::vector<uint8_t> Encode(const PixelImage& image);
  // Logs and returns false when the picture is bad or the file cannot be written.
  static bool Write(const std::string& path, const PixelImage& image);
};

}  // namespace engine
