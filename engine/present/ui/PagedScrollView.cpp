/*
 * Turns page numbers into scroll positions and glides the ScrollRect between them. The end of a
 * drag picks a target for SnapTo, which records the starting point and duration; Update then moves
 * the view each frame until Arrive sets the exact position and reports a changed page. A new drag
 * cancels the glide, leaving currentPage_ at the last page arrived at.
 */
#include "engine/present/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"

namespace engine {

ScrollRect* PagedScrollView::scroll() const { return GetComponent<ScrollRect>(); }

int PagedScrollView::pageCount() const {
  if (pageCount_ > 0) return pageCount_;
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return 0;
  int n = 0;
  for (Transform* child : content->transform().children()) n += child->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// Spreads the pages evenly over 0 to 1: with 5 pages, page 1 is at 0.25, or at 0.75 in a vertical
// view, where page 0 is at 1. The check on last avoids dividing by zero for a single page.
float PagedScrollView::NormalizedOf(float page) const {
  int last = pageCount() - 1;
  float t = last > 0 ? page / static_cast<float>(last) : 0.f;
  return vertical_ ? 1 - t : t;
}

float PagedScrollView::pagePosition() const {
  ScrollRect* s = scroll();
  int last = pageCount() - 1;
  if (!s || last <= 0) return 0;
  float n = vertical_ ? 1 - s->verticalNormalizedPosition() : s->horizontalNormalizedPosition();
  return n * static_cast<float>(last);
}

void PagedScrollView::SnapTo(int page, float duration) {
  ScrollRect* s = scroll();
  if (!s || pageCount() == 0) {
    Log::Warning("PagedScrollView on " + gameObject()->name() + ": no ScrollRect content with pages");
    return;
  }
  s->StopMovement();
  targetPage_ = std::clamp(page, 0, pageCount() - 1);
  // The glide starts from where the view is now, which may be between two pages.
  from_ = pagePosition();
  elapsed_ = 0;
  duration_ = duration < 0 ? snapDuration_ : duration;
  snapping_ = true;
  if (duration_ <= 0) Arrive();
}

void PagedScrollView::Start() {
  if (startPage_ != 0 && pageCount() > 0) SnapTo(startPage_, 0);
}

void PagedScrollView::Update() {
  if (!snapping_) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (elapsed_ >= duration_) {
    Arrive();
    return;
  }
  float t = elapsed_ / duration_;
  float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // out-cubic: fast start, soft landing
  float page = from_ + (static_cast<float>(targetPage_) - from_) * eased;
  ScrollRect* s = scroll();
  if (vertical_) s->SetVerticalNormalizedPosition(NormalizedOf(page));
  if (!vertical_) s->SetHorizontalNormalizedPosition(NormalizedOf(page));
}

void PagedScrollView::Arrive() {
  snapping_ = false;
  if (ScrollRect* s = scroll()) {
    if (vertical_) s->SetVerticalNormalizedPosition(NormalizedOf(static_cast<float>(targetPage_)));
    if (!vertical_) s->SetHorizontalNormalizedPosition(NormalizedOf(static_cast<float>(targetPage_)));
  }
  if (targetPage_ == currentPage_) return;
  // Set before the event, so a listener reads the new page.
  currentPage_ = targetPage_;
  onPageChanged.Invoke(currentPage_);
}

void PagedScrollView::OnBeginDrag(const PointerEventData&) { snapping_ = false; }

// Content moving left (negative x velocity) shows the next page; in a vertical view, moving up.
void PagedScrollView::OnEndDrag(const PointerEventData&) {
  ScrollRect* s = scroll();
  if (!s || pageCount() == 0) return;
  float v = vertical_ ? s->velocity().y : -s->velocity().x;
  int target = static_cast<int>(std::lround(pagePosition()));
  // A swipe counts from the last page arrived at, not the nearest: dragged from page 2 to 2.7, it
  // goes to 3, not 4. SnapTo clamps a target past either end.
  if (v > swipeVelocity_) target = currentPage_ + 1;
  if (v < -swipeVelocity_) target = currentPage_ - 1;
  SnapTo(target);
}

}  // namespace engine
