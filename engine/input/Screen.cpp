/*
 * Keeps one set of display values for the whole process, written by static setters and read by
 * static getters. A resolution, safe area or dpi that fails its check is logged and the previous
 * value stays; the sleep timeout is stored as given.
 */
#include "engine/input/Screen.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  std::optional<Rect> safeArea;  // unset: follows the resolution
  float dpi = 440;
  int sleepTimeout = Screen::SystemSetting;
};

// Built on the first call, so code that runs while other static objects are initialised already
// finds the defaults.
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("Screen resolution must be positive; " + std::to_string(width) + "x" + std::to_string(height) +
               " ignored");
    return;
  }
  State().width = width;
  State().height = height;
}

Rect Screen::safeArea() {
  const ScreenState& s = State();
  // Worked out on each call while no area is set: after SetResolution(800, 600) it gives (0, 0,
  // 800, 600). A set area stays as it is when the resolution changes, until Reset.
  return s.safeArea.value_or(Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height)));
}

void Screen::SetSafeArea(Rect area) {
  if (area.width <= 0 || area.height <= 0) {
    Log::Error("Screen safe area must have a positive size; ignored");
    return;
  }
  State().safeArea = area;
}

float Screen::dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) {
  // Written as a negation so that NaN, for which dpi > 0 is false, is turned away too.
  if (!(dpi > 0)) {
    Log::Error("Screen dpi must be positive; ignored");
    return;
  }
  State().dpi = dpi;
}

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
