#pragma once

#include "engine/core/Component.h"
#include "engine/present/Event.h"
#include "engine/present/ui/PointerHandlers.h"

namespace engine {

class ScrollRect;

// Pages side by side in the ScrollRect on the same object (one page per active child of the
// content unless a count is set). A release after a drag snaps to the nearest page, or to the
// next one in the direction of a fast swipe; SnapTo glides there on the unscaled frame clock.
class PagedScrollView : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  Event<int> onPageChanged;

  int pageCount() const;
  // 0 or less: count the content's active children.
  void SetPageCount(int count) { pageCount_ = count; }
  bool vertical() const { return vertical_; }
  // Vertical pages run from the top (page 0) down.
  void SetVertical(bool vertical) { vertical_ = vertical; }
  float snapDuration() const { return snapDuration_; }
  void SetSnapDuration(float seconds) { snapDuration_ = seconds; }
  // Content units per second above which a release turns the page.
  float swipeVelocity() const { return swipeVelocity_; }
  void SetSwipeVelocity(float v) { swipeVelocity_ = v; }

  int currentPage() const { return currentPage_; }
  bool isSnapping() const { return snapping_; }
  // Glides to page (clamped) over duration seconds; < 0 uses snapDuration, 0 jumps.
  void SnapTo(int page, float duration = -1);
  // The page the view shows now, fractional while moving.
  float pagePosition() const;
  // The page the view opens on (jumped to when it starts, once the layout is known).
  int startPage() const { return startPage_; }
  void SetStartPage(int page) { startPage_ = page; }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  ScrollRect* scroll() const;
  float NormalizedOf(float page) const;
  void Arrive();

  int pageCount_ = 0;
  int startPage_ = 0;
  bool vertical_ = false;
  float snapDuration_ = 0.3f;
  float swipeVelocity_ = 400;
  int currentPage_ = 0;
  int targetPage_ = 0;
  bool snapping_ = false;
  float from_ = 0;
  float elapsed_ = 0;
  float duration_ = 0;
};

}  // namespace engine
