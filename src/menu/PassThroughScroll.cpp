/*
 * Passes the three stages of a drag, with the event unchanged, to the handlers on the object of
 * yourScrollRect. Begin sets passingEvent and end clears it. With no scroll view set, SendTo sends
 * nothing.
 */
#include "menu/PassThroughScroll.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/ScrollRect.h"

namespace {

// Every handler of that kind on the receiving object (the scroll view and its pager).
template <class Handler, class Fn>
void SendTo(engine::ScrollRect* scroll, Fn&& send) {
  if (!scroll) return;
  for (Handler* handler : scroll->gameObject()->GetComponents<Handler>()) send(*handler);
}

}  // namespace

void PassThroughScroll::OnBeginDrag(const engine::PointerEventData& e) {
  SendTo<engine::IBeginDragHandler>(yourScrollRect.Get(), [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
  passingEvent = true;
}

void PassThroughScroll::OnDrag(const engine::PointerEventData& e) {
  // A move that comes before a begin or after an end is dropped here.
  if (!passingEvent) return;
  SendTo<engine::IDragHandler>(yourScrollRect.Get(), [&](engine::IDragHandler& h) { h.OnDrag(e); });
}

void PassThroughScroll::OnEndDrag(const engine::PointerEventData& e) {
  SendTo<engine::IEndDragHandler>(yourScrollRect.Get(), [&](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
  passingEvent = false;
}
