#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Pointer events for the UI. A point is tested against the boxes of the widgets that take
// touches (Graphic::raycastTarget), top-most first: canvases by render mode (overlay above
// camera) and sorting order, then later in the hierarchy above earlier, children above their
// parent. Inactive or disabled widgets, widgets under a canvas group that does not block
// raycasts, points outside a RectMask2D above the widget and canvases whose GraphicRaycaster
// is switched off are skipped. An event goes to the
// widget hit or to its nearest ancestor that handles it.
class UIEvents {
 public:
  static GameObject* Raycast(Vector2 screenPoint);
  // Every widget under the point, top-most first.
  static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  static bool IsPointerOverUI(Vector2 screenPoint);

  // A press and release at the point; returns the widget hit (nullptr: none).
  static GameObject* Click(Vector2 screenPoint);
  // Clicks the object at the path ("Canvas/Panel/PlayButton") as a tap would, when it is
  // active, visible (not faded out by its canvas groups, touchable) and interactable; false
  // (with a log line) otherwise.
  static bool ClickPath(std::string_view path);

  // The three steps of a touch. A drag starts once the pointer has moved dragThreshold
  // pixels; when it goes to another object than the press, the press gets no click.
  static GameObject* PointerDown(Vector2 screenPoint);
  static void Drag(Vector2 screenPoint);
  static GameObject* PointerUp(Vector2 screenPoint);
  static bool isPointerDown();

  // Feeds this frame's first touch (or the left mouse button) from Input, once a frame: the App
  // calls it before the updates (an EventSystem in the scene finds the frame done).
  static void ProcessInput();

  static float dragThreshold();
  static void SetDragThreshold(float pixels);
  static void Reset();
};

}  // namespace engine
