/*
 * Keeps one replaceable picture source for the whole process; Read calls it afresh each time, and
 * an empty source gives a logged error and an empty image.
 */
#include "engine/present/ScreenCapture.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

ScreenCapture::Source& Current() {
  static ScreenCapture::Source source;
  return source;
}

}  // namespace

void ScreenCapture::SetSource(Source source) { Current() = std::move(source); }
bool ScreenCapture::available() { return static_cast<bool>(Current()); }

PixelImage ScreenCapture::Read() {
  if (!Current()) {
    Log::Error("ScreenCapture: nothing shows the game (no window); no picture");
    return {};
  }
  return Current()();
}

}  // namespace engine
