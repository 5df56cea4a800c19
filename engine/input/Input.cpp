#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NeverDestroyed.h"

namespace engine {
namespace {
struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
};

struct ButtonEvent {
  enum class Kind { Mouse, MouseMove, Key } kind;
  int code;
  bool down;
  Vector2 position;
};

struct ButtonState {
  bool held = false, down = false, up = false;
};

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

struct InputState {
  std::vector<Touch> touches;
  std::vector<TouchEvent> queuedTouches;
  std::vector<TouchEvent> applying;  // kept to reuse its storage frame after frame
  std::vector<int> ignoredFingers;   // extra fingers while multi-touch is off
  std::vector<ButtonEvent> queuedButtons;
  Vector2 mouse;
  ButtonState mouseButtons[Input::kMouseButtons];
  ButtonState keys[kKeyCount];
  bool buttonEdges = false;  // a button event came last frame, so some down/up flag may be set
  bool touchSupported = true;
  bool multiTouchEnabled = true;
};

// Read several times each frame: constant-initialised, so no first-use guard is tested on each
// use, and never destroyed (input queued while static objects are torn down still finds it).
constinit NeverDestroyed<InputState> state;
InputState& State() { return state.value; }

// Typed text, apart from the state above: a string cannot be constant-initialised everywhere.
// Made on first use and never destroyed, like the state.
struct TypedText {
  std::string queued, frame;
};
TypedText& Typed() {
  static TypedText* typed = new TypedText();
  return *typed;
}

bool IsFinished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

Touch* FindTouch(int fingerId) {
  for (Touch& t : State().touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool HasQueuedTouch(int fingerId) {
  const auto& q = State().queuedTouches;
  return std::any_of(q.begin(), q.end(), [&](const TouchEvent& e) { return e.fingerId == fingerId; });
}

// Returns false when the finger's touch already shows a change this frame that this event
// would hide (it began or ended); such events wait for the next frame.
bool ApplyToTouch(Touch& t, const TouchEvent& e) {
  if (t.phase == TouchPhase::Began || IsFinished(t.phase)) return false;
  if (e.phase == TouchPhase::Began) {
    Log::Warning("Finger " + std::to_string(e.fingerId) + " went down again without lifting; restarted");
    t = Touch{e.fingerId, e.position, {}, TouchPhase::Began};
    return true;
  }
  // The delta spans the whole frame, however many moves came in.
  t.deltaPosition += e.position - t.position;
  t.position = e.position;
  if (e.phase != TouchPhase::Stationary) t.phase = e.phase;  // a finger that moved this frame stays Moved
  return true;
}

void ApplyToIgnoredFinger(const TouchEvent& e) {
  if (IsFinished(e.phase)) std::erase(State().ignoredFingers, e.fingerId);
}

void ApplyToNewFinger(const TouchEvent& e) {
  InputState& s = State();
  if (e.phase != TouchPhase::Began) {
    Log::Warning("Touch event for finger " + std::to_string(e.fingerId) + " that is not down; ignored");
    return;
  }
  if (!s.multiTouchEnabled && !s.touches.empty()) {
    s.ignoredFingers.push_back(e.fingerId);
    return;
  }
  s.touches.push_back(Touch{e.fingerId, e.position, {}, TouchPhase::Began});
}

void ApplyTouchEvents() {
  InputState& s = State();
  s.applying.swap(s.queuedTouches);
  s.queuedTouches.clear();
  for (const TouchEvent& e : s.applying) {
    if (HasQueuedTouch(e.fingerId)) {
      s.queuedTouches.push_back(e);  // keeps this finger's events in order
    } else if (Contains(s.ignoredFingers, e.fingerId)) {
      ApplyToIgnoredFinger(e);
    } else if (Touch* t = FindTouch(e.fingerId)) {
      if (!ApplyToTouch(*t, e)) s.queuedTouches.push_back(e);
    } else {
      ApplyToNewFinger(e);
    }
  }
  s.applying.clear();
}

void Press(ButtonState& b, bool down) {
  if (down && !b.held) b.down = true;
  if (!down && b.held) b.up = true;
  b.held = down;
}

void ApplyButtonEvents() {
  InputState& s = State();
  // Down and up flags last one frame and are set only here, from queued events: after a frame
  // without events there are none to clear.
  if (s.buttonEdges) {
    for (ButtonState& b : s.mouseButtons) b.down = b.up = false;
    for (ButtonState& b : s.keys) b.down = b.up = false;
  }
  s.buttonEdges = !s.queuedButtons.empty();
  for (const ButtonEvent& e : s.queuedButtons) {
    if (e.kind == ButtonEvent::Kind::Key) {
      Press(s.keys[e.code], e.down);
      continue;
    }
    s.mouse = e.position;
    if (e.kind == ButtonEvent::Kind::Mouse) Press(s.mouseButtons[e.code], e.down);
  }
  s.queuedButtons.clear();
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }
bool ValidKey(KeyCode key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount; }
const ButtonState& Key(KeyCode key) { return State().keys[static_cast<int>(key)]; }
}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input::GetTouch(" + std::to_string(index) + ") out of range");
    return {};
  }
  return State().touches[index];
}

std::span<const Touch> Input::touches() { return State().touches; }

Vector3 Input::mousePosition() { return Vector3(State().mouse); }
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().mouseButtons[button].held; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().mouseButtons[button].down; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().mouseButtons[button].up; }
bool Input::GetKey(KeyCode key) { return ValidKey(key) && Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && Key(key).up; }

bool Input::touchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }
bool Input::multiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  State().queuedTouches.push_back({fingerId, phase, position});
}

void Input::QueueMouse(int button, bool down, Vector2 position) {
  if (!ValidButton(button)) {
    Log::Error("Input::QueueMouse: no mouse button " + std::to_string(button));
    return;
  }
  State().queuedButtons.push_back({ButtonEvent::Kind::Mouse, button, down, position});
}

void Input::QueueMouseMove(Vector2 position) {
  State().queuedButtons.push_back({ButtonEvent::Kind::MouseMove, 0, false, position});
}

void Input::QueueKey(KeyCode key, bool down) {
  if (!ValidKey(key)) {
    Log::Error("Input::QueueKey: unknown key " + std::to_string(static_cast<int>(key)));
    return;
  }
  State().queuedButtons.push_back({ButtonEvent::Kind::Key, static_cast<int>(key), down, {}});
}

void Input::QueueText(std::string_view utf8) { Typed().queued.append(utf8); }

const std::string& Input::inputString() { return Typed().frame; }

void Input::BeginFrame() {
  InputState& s = State();
  TypedText& typed = Typed();
  typed.frame.clear();
  typed.frame.swap(typed.queued);
  std::erase_if(s.touches, [](const Touch& t) { return IsFinished(t.phase); });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  if (!s.queuedTouches.empty()) ApplyTouchEvents();
  ApplyButtonEvents();
}

void Input::Reset() {
  State() = InputState{};
  Typed() = TypedText{};
}

}  // namespace engine
