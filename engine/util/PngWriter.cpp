/*
 * Turns an RGBA picture into PNG bytes through libpng's simplified write API and saves them to
 * disk. Write calls Encode first and opens the file only when bytes came back, so a bad picture
 * leaves an existing file untouched. No state is kept between calls.
 */
#include "engine/util/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// libpng gets only a pointer to the pixels, so this size check is what keeps it from reading past
// the buffer.
bool Valid(const PixelImage& image) {
  if (!image.empty() && image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return true;
  Log::Error("PngWriter: the picture has no pixels or the wrong number of them");
  return false;
}

png_image Describe(const PixelImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  return png;
}

std::string Reason(const png_image& png) { return png.message[0] ? std::string(png.message) : "unknown error"; }

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const PixelImage& image) {
  if (!Valid(image)) return {};
  png_image png = Describe(image);
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
    Log::Error("PngWriter: cannot encode the picture: " + Reason(png));
    png_image_free(&png);
    return {};
  }
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    Log::Error("PngWriter: cannot encode the picture: " + Reason(png));
    png_image_free(&png);
    return {};
  }
  // The second call stores the number of bytes it wrote in size; anything beyond that is cut off.
  bytes.resize(size);
  return bytes;
}

bool PngWriter::Write(const std::string& path, const PixelImage& image) {
  std::vector<uint8_t> bytes = Encode(image);
  if (bytes.empty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // fclose flushes the buffer, so a full disk may show only here. release() keeps the unique_ptr
  // from closing the file twice; after a failed write it still owns the handle.
  if (!written || std::fclose(file.release()) != 0) {
    Log::Error("PngWriter: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
