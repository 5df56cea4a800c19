/*
 * Translates SDL mouse, key and text events into calls on the engine's Input. Handle sorts events
 * by type, and ToScreen converts positions using the geometry last given to SetGeometry, which
 * must therefore follow each size change. Button, Motion and CancelTouch share touching_ and
 * last_, so that a touch begins, moves and ends once.
 */
#include "engine/window/WindowInput.h"

namespace engine {

void WindowInput::SetGeometry(int heightPixels, Vector2 scale) {
  height_ = heightPixels;
  scale_ = scale;
}

Vector2 WindowInput::ToScreen(int x, int y) const {
  // Flips y: with height 1080 and scale 1, y 0 becomes 1079 and y 1079 becomes 0.
  return {static_cast<float>(x) * scale_.x, static_cast<float>(height_ - 1) - static_cast<float>(y) * scale_.y};
}

std::optional<KeyCode> WindowInput::KeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default:
      // Relies on KeyCode's letters being consecutive like SDL's: SDLK_c gives A + 2.
      if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
      return std::nullopt;
  }
}

std::optional<int> WindowInput::ButtonFor(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

void WindowInput::Button(const SDL_MouseButtonEvent& e, bool down) {
  std::optional<int> button = ButtonFor(e.button);
  if (!button) return;
  Vector2 p = ToScreen(e.x, e.y);
  Input::QueueMouse(*button, down, p);
  // Skips a second press, and a release after CancelTouch has already ended the touch; the pointer
  // still got both.
  if (*button != 0 || down == touching_) return;
  touching_ = down;
  last_ = p;
  if (down) {
    Input::TouchDown(p);
  } else {
    Input::TouchUp(p);
  }
}

void WindowInput::Motion(const SDL_MouseMotionEvent& e) {
  Vector2 p = ToScreen(e.x, e.y);
  Input::QueueMouseMove(p);
  // The pointer gets every motion, the finger only real moves while it is down.
  if (!touching_ || p == last_) return;
  last_ = p;
  Input::TouchMove(p);
}

bool WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: Button(event.button, true); return true;
    case SDL_MOUSEBUTTONUP: Button(event.button, false); return true;
    case SDL_MOUSEMOTION: Motion(event.motion); return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::optional<KeyCode> key = KeyFor(event.key.keysym.sym);
      // Auto-repeat is dropped, so a held key is queued as one press. Keys without a mapping still
      // count as handled.
      if (key && !event.key.repeat) Input::QueueKey(*key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_TEXTINPUT: Input::QueueText(event.text.text); return true;
    default: return false;
  }
}

void WindowInput::CancelTouch() {
  if (!touching_) return;
  touching_ = false;
  // There is no event to take a position from, so the touch ends where it was last seen.
  Input::QueueTouch(0, TouchPhase::Canceled, last_);
}

}  // namespace engine
