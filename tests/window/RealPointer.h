#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/window/WindowBackend.h"

// The display's own pointer, moved and pressed with xdotool as a hand on the mouse would: the
// events go through the X server to the window, as a player's do.
class RealPointer {
 public:
  static bool Available() { return std::system("command -v xdotool > /dev/null 2>&1") == 0; }

  RealPointer(engine::WindowBackend& window, engine::App& app) : window_(window), app_(app) {}

  // To a screen point of the window (pixels from its bottom-left corner).
  bool MoveTo(engine::Vector2 screen) {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(window_.handle(), &wx, &wy);
    int x = static_cast<int>(screen.x), y = window_.height() - 1 - static_cast<int>(screen.y);
    target_ = {static_cast<float>(x), static_cast<float>(window_.height() - 1 - y)};
    return Xdotool("mousemove --sync " + std::to_string(wx + x) + " " + std::to_string(wy + y)) &&
           Arrived([this] { return engine::Input::mousePosition().xy() == target_; });
  }
  bool Press() {
    return Xdotool("mousedown 1") && Arrived([] { return engine::Input::GetMouseButton(0); });
  }
  bool Release() {
    return Xdotool("mouseup 1") && Arrived([] { return !engine::Input::GetMouseButton(0); });
  }
  // Frames the hand lingers between steps.
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

 private:
  static bool Xdotool(const std::string& args) { return std::system(("xdotool " + args).c_str()) == 0; }
  void Frame() {
    window_.PumpEvents();
    app_.Step();
  }
  // The X server hands the events on in its own time: frames run until the game sees them.
  bool Arrived(const std::function<bool()>& seen) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
      Frame();
      if (seen()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  engine::WindowBackend& window_;
  engine::App& app_;
  engine::Vector2 target_;
};
