#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/PixelImage.h"

namespace engine {

// Reads PNG files (any colour type libpng knows) into 8-bit RGBA pictures.
class PngReader {
 public:
  // Nothing (with a log line) when the bytes are not a PNG picture.
  static std::optional<PixelImage> Decode(const std::vector<uint8_t>& bytes);
  static std::optional<PixelImage> Read(const std::string& path);
};

}  // namespace engine
