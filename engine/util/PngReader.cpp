/*
 * Decodes PNG data to RGBA through libpng's simplified API: begin reads the header, then the
 * caller picks a format and sizes the buffer, then finish fills it.
 */
#include "engine/util/PngReader.h"

#include <png.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

std::optional<PixelImage> PngReader::Decode(const std::vector<uint8_t>& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Empty input never reaches libpng, so the message stays blank and "no data" is logged.
  if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    Log::Error(std::string("PngReader: not a PNG picture: ") + (png.message[0] ? png.message : "no data"));
    png_image_free(&png);
    return std::nullopt;
  }
  // Must precede PNG_IMAGE_SIZE, which depends on the format: 2 by 3 pixels need 24 bytes.
  png.format = PNG_FORMAT_RGBA;
  PixelImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    Log::Error(std::string("PngReader: cannot read the picture: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  // No free is needed here, as a successful finish has already released libpng's state.
  return image;
}

std::optional<PixelImage> PngReader::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("PngReader: cannot open " + path);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Decode(bytes);
}

}  // namespace engine
