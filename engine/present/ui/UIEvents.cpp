/*
 * Turns touch or mouse input into calls on UI handler components, following one pointer from press
 * to release. ProcessInput feeds PointerDown, Drag and PointerUp, which share one state holding
 * the handlers chosen at the press. The object under a point is found by listing graphics in
 * drawing order and testing them from the last drawn back. Handlers are then looked up from that
 * object towards the root. ClickPath skips the hit test and calls the handlers of a named object
 * directly.
 */
#include "engine/present/ui/UIEvents.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/present/AppSession.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/ui/GraphicRaycaster.h"
#include "engine/present/ui/PointerHandlers.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Selectable.h"

namespace engine {
namespace {
// Handles rather than raw pointers, because handlers may destroy these objects between press and
// release.
struct State {
  Ref<GameObject> press;  // took the press: its down handler, else its click handler
  Ref<GameObject> click;  // the click handler under the press
  Ref<GameObject> drag;   // the drag handler under the press
  bool down = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Vector2 pressPosition;
  Vector2 lastPosition;
  float threshold = 10;
  int processedFrame = -1;
};

State& S() {
  static AppSession session;
  static State state;
  // Starts over whenever Begin returns true, so no press or threshold carries across.
  if (session.Begin()) state = State{};
  return state;
}

// The object itself or its nearest ancestor with an enabled component handling H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return t->gameObject();
    }
  }
  return nullptr;
}

// Calls every enabled H on target; handlers may destroy objects, hence the handles.
template <class H, class F>
void Execute(GameObject* target, F&& call) {
  if (!target) return;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components()) {
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& r : handlers) {
    Component* c = r.Get();
    // Enabled state is checked at the call, so a handler switched off by an earlier one in the
    // list is skipped.
    if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
  }
}

// Sibling indices from the root: orders objects as the hierarchy lists them.
std::vector<int> HierarchyKey(const GameObject* object) {
  std::vector<int> key;
  // Keys compare element by element, and a prefix sorts first: a parent at 0,2 comes before its
  // child at 0,2,0, which comes before 0,3.
  for (const Transform* t = &object->transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

// A parent's graphics precede its children's, so children count as drawn on top. An inactive
// object removes its whole subtree.
void CollectGraphics(GameObject* object, std::vector<Graphic*>& out) {
  if (!object->activeSelf()) return;
  object->AppendComponents(out);
  for (Transform* child : object->transform().children()) CollectGraphics(child->gameObject(), out);
}

// Every graphic of the root canvases that take the pointer, in the order they are drawn.
std::vector<Graphic*> DrawOrder() {
  std::vector<Canvas*> canvases;
  for (Canvas* c : Objects::FindObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled() && c->isRootCanvas() && GraphicRaycaster::TakesInput(c->gameObject())) {
      canvases.push_back(c);
    }
  }
  using Key = std::tuple<int, int, std::vector<int>>;
  std::vector<std::pair<Key, Canvas*>> keyed;
  keyed.reserve(canvases.size());
  for (Canvas* c : canvases) {
    int overlay = c->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0;
    // Overlay canvases sort after the rest whatever their sorting order: an overlay with order 0
    // still lies above another canvas with order 5.
    keyed.emplace_back(Key{overlay, c->sortingOrder(), HierarchyKey(c->gameObject())}, c);
  }
  // Compares keys only; the stable sort keeps canvases with equal keys in the order they were
  // found.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Graphic*> out;
  for (const auto& [key, c] : keyed) CollectGraphics(c->gameObject(), out);
  return out;
}

// The point must lie in every enabled mask from the object itself up to the root.
bool InsideMasks(const GameObject* object, Vector2 point) {
  for (const Transform* t = &object->transform(); t; t = t->parent()) {
    auto* mask = t->gameObject()->GetComponent<RectMask2D>();
    if (mask && mask->enabled() && !RectTransform::Of(t->gameObject())->ScreenRect().Contains(point)) return false;
  }
  return true;
}

bool Hits(Graphic* g, Vector2 point) {
  GameObject* go = g->gameObject();
  return g->isActiveAndEnabled() && g->raycastTarget() && CanvasGroup::BlocksRaycastsAt(go) &&
         g->rectTransform()->ScreenRect().Contains(point) && InsideMasks(go, point);
}

// Without a press under way, the press position is the point itself and the delta is zero.
PointerEventData EventAt(Vector2 point, GameObject* hit) {
  State& s = S();
  return {.position = point,
          .pressPosition = s.down ? s.pressPosition : point,
          .delta = s.down ? point - s.lastPosition : Vector2{},
          .hit = hit,
          .press = s.press.Get(),
          .dragging = s.dragging};
}
}  // namespace

std::vector<GameObject*> UIEvents::RaycastAll(Vector2 screenPoint) {
  std::vector<GameObject*> hits;
  std::vector<Graphic*> order = DrawOrder();
  // Reverse drawing order puts the topmost hit first. An object appears once for each of its
  // graphics that is hit.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (Hits(*it, screenPoint)) hits.push_back((*it)->gameObject());
  }
  return hits;
}

GameObject* UIEvents::Raycast(Vector2 screenPoint) {
  std::vector<Graphic*> order = DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (Hits(*it, screenPoint)) return (*it)->gameObject();
  }
  return nullptr;
}

bool UIEvents::IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

GameObject* UIEvents::Click(Vector2 screenPoint) {
  GameObject* hit = PointerDown(screenPoint);
  PointerUp(screenPoint);
  return hit;
}

// Needs no free line to the target: an object covering it does not stop the click. The press state
// shared by real pointers is read but not changed.
bool UIEvents::ClickPath(std::string_view path) {
  GameObject* target = Objects::Find(path);
  if (!target) {
    Log::Warning("ClickPath: no active object at " + std::string(path));
    return false;
  }
  GameObject* handler = FindHandler<IPointerClickHandler>(target);
  if (!handler) {
    Log::Warning("ClickPath: nothing to click at " + std::string(path));
    return false;
  }
  // The handler may be an ancestor of the target, so its own Selectable is consulted as well as
  // the target's canvas groups.
  auto* selectable = handler->GetComponent<Selectable>();
  bool visible = CanvasGroup::AlphaAt(target) > 0 && CanvasGroup::BlocksRaycastsAt(target);
  bool interactable = CanvasGroup::InteractableAt(target) && (!selectable || selectable->IsInteractable());
  if (!visible || !interactable) {
    Log::Info("ClickPath: " + std::string(path) + (visible ? " is not interactable" : " is not visible"));
    return false;
  }
  Rect box = RectTransform::Of(target)->ScreenRect();
  PointerEventData e = EventAt(box.center(), target);
  // Replaces the press that EventAt copied from the shared state, which belongs to the real
  // pointer.
  e.press = FindHandler<IPointerDownHandler>(target);
  Execute<IPointerDownHandler>(e.press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  Execute<IPointerUpHandler>(e.press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  Execute<IPointerClickHandler>(handler, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  return true;
}

GameObject* UIEvents::PointerDown(Vector2 screenPoint) {
  State& s = S();
  if (s.down) PointerUp(s.lastPosition);  // the release of the previous press was lost
  GameObject* hit = Raycast(screenPoint);
  s.down = true;
  s.dragging = false;
  s.eligibleForClick = true;
  s.pressPosition = s.lastPosition = screenPoint;
  s.click = FindHandler<IPointerClickHandler>(hit);
  s.drag = FindHandler<IDragHandler>(hit);
  GameObject* downHandler = FindHandler<IPointerDownHandler>(hit);
  // A click handler can hold the press without receiving OnPointerDown; it must be set before
  // EventAt, which copies it into the event.
  s.press = downHandler ? downHandler : s.click.Get();
  PointerEventData e = EventAt(screenPoint, hit);
  Execute<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  return hit;
}

void UIEvents::Drag(Vector2 screenPoint) {
  State& s = S();
  if (!s.down) return;
  // Small movements stay a click. With the default threshold of 10, a press at (0, 0) becomes a
  // drag at (6, 8), exactly 10 away.
  if (!s.dragging && s.drag && Vector2::Distance(screenPoint, s.pressPosition) >= s.threshold) {
    s.dragging = true;
    PointerEventData begin = EventAt(screenPoint, Raycast(screenPoint));
    Execute<IBeginDragHandler>(s.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    // When the drag belongs to another object, such as a list around a button, the button is
    // released and loses its click. When one object handles both, it keeps the press and may still
    // be clicked.
    if (s.press.Get() != s.drag.Get()) {
      Execute<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(begin); });
      s.eligibleForClick = false;
      s.press.Reset();
    }
  }
  if (s.dragging) {
    PointerEventData e = EventAt(screenPoint, Raycast(screenPoint));
    Execute<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
  }
  // Updated after the handlers, since EventAt takes the delta from the previous position.
  s.lastPosition = screenPoint;
}

GameObject* UIEvents::PointerUp(Vector2 screenPoint) {
  State& s = S();
  GameObject* hit = Raycast(screenPoint);
  if (!s.down) return hit;
  PointerEventData e = EventAt(screenPoint, hit);
  Execute<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* click = s.click.Get();
  // The release must lead to the same click handler as the press, though it may land on a
  // different child of it.
  if (s.eligibleForClick && click && click == FindHandler<IPointerClickHandler>(hit)) {
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  // The end of the drag comes after release and click, so those handlers still run before the drag
  // is closed.
  if (s.dragging) Execute<IEndDragHandler>(s.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  // These two outlive the press: the threshold is a setting, and losing the frame number would let
  // ProcessInput run twice in one frame.
  float threshold = s.threshold;
  int processed = s.processedFrame;
  s = State{};
  s.threshold = threshold;
  s.processedFrame = processed;
  return hit;
}

bool UIEvents::isPointerDown() { return S().down; }

void UIEvents::ProcessInput() {
  State& s = S();
  if (s.processedFrame == Time::frameCount()) return;  // one event system per frame
  // Recorded before dispatching, so a handler that calls back in during this frame does nothing.
  s.processedFrame = Time::frameCount();
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) PointerDown(t.position);
    if (t.phase == TouchPhase::Moved) Drag(t.position);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) PointerUp(t.position);
    // While a touch exists the mouse is ignored, and only the first touch counts.
    return;
  }
  Vector3 m = Input::mousePosition();
  Vector2 mouse{m.x, m.y};
  if (Input::GetMouseButtonDown(0)) PointerDown(mouse);
  // PointerDown stores the position, so the frame of the press sends no drag. The order down,
  // drag, up also handles a press and release within one frame.
  if (Input::GetMouseButton(0) && !(mouse == s.lastPosition)) Drag(mouse);
  if (Input::GetMouseButtonUp(0)) PointerUp(mouse);
}

float UIEvents::dragThreshold() { return S().threshold; }
void UIEvents::SetDragThreshold(float pixels) { S().threshold = pixels; }

// Drops a press without telling its handlers, and also restores the default threshold.
void UIEvents::Reset() { S() = State{}; }

}  // namespace engine
