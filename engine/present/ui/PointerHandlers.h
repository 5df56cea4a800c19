#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// One pointer (finger or mouse) event as UIEvents delivers it.
struct PointerEventData {
  Vector2 position;       // screen pixels, from the bottom-left corner
  Vector2 pressPosition;  // where the pointer went down
  Vector2 delta;          // movement since the previous event
  GameObject* hit = nullptr;    // the top-most widget under the pointer
  GameObject* press = nullptr;  // the object that took the press
  bool dragging = false;
};

// A component that also derives from one of these receives that pointer event when it is on
// the widget hit, or on its nearest ancestor that handles the event.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// A press and a release on the same handler, without a drag that went to another object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
