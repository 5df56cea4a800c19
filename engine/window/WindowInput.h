#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

// Turns SDL's mouse and keyboard events into the engine's input: the left button is the finger
// (press, drag, release), every button also reaches the pointer, Escape is the back key.
class WindowInput {
 public:
  // heightPixels: the drawn picture's height; scale: its pixels per window coordinate.
  void SetGeometry(int heightPixels, Vector2 scale);
  // Returns whether the event was input.
  bool Handle(const SDL_Event& event);
  // The window lost the pointer (focus gone): a finger still down is cancelled.
  void CancelTouch();
  bool touching() const { return touching_; }

  // Window coordinates (top-left origin) to screen points (pixels from the bottom-left).
  Vector2 ToScreen(int x, int y) const;
  static std::optional<KeyCode> KeyFor(SDL_Keycode key);
  // SDL's left, right and middle buttons are the engine's 0, 1 and 2.
  static std::optional<int> ButtonFor(uint8_t sdlButton);

 private:
  void Button(const SDL_MouseButtonEvent& e, bool down);
  void Motion(const SDL_MouseMotionEvent& e);

  int height_ = 0;
  Vector2 scale_{1, 1};
  bool touching_ = false;
  Vector2 last_;
};

}  // namespace engine
