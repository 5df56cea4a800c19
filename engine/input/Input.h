#pragma once

#include <string>
#include <string_view>

#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in pixels from the bottom-left corner;
// deltaPosition is the movement since the previous frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  Escape /* the back key */, Space, Return, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

// What the player's fingers, pointer and keys do, frame by frame. The window backend and tests
// queue events; they take effect at the start of the next frame (BeginFrame, called by the App
// before any update), so every component sees the same state during a frame.
class Input {
 public:
  static constexpr int kMouseButtons = 3;

  // Reading.
  static int touchCount();
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool touchSupported();
  static void SetTouchSupported(bool supported);
  // When off only the first finger down is reported; other fingers are ignored.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // Injecting: what happens in the coming frame. Events a finger cannot show in one frame (it
  // goes down and up before the frame starts) are kept for the frame after, so none is lost.
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void TouchDown(Vector2 position, int fingerId = 0) { QueueTouch(fingerId, TouchPhase::Began, position); }
  static void TouchMove(Vector2 position, int fingerId = 0) { QueueTouch(fingerId, TouchPhase::Moved, position); }
  static void TouchUp(Vector2 position, int fingerId = 0) { QueueTouch(fingerId, TouchPhase::Ended, position); }
  static void QueueMouse(int button, bool down, Vector2 position);
  static void QueueMouseMove(Vector2 position);
  static void QueueKey(KeyCode key, bool down);
  // Text typed (UTF-8), as the platform's text input gives it; read in the next frame.
  static void QueueText(std::string_view utf8);
  // The text typed since the last frame.
  static const std::string& inputString();

  // Driven by the App.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
