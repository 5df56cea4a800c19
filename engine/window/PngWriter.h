#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/window/PixelImage.h"

namespace engine {

// Writes pictures as PNG files. The image data is stored, not compressed: screenshots are for
// tests and bug reports, and this needs no compression library.
class PngWriter {
 public:
  static std::vector<uint8_t> Encode(const PixelImage& image);
  // Logs and returns false when the picture is empty or the file cannot be written.
  static bool Write(const std::string& path, const PixelImage& image);

  static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
  static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace engine
