/*
 * Builds the dots once, a moment after the start, and from then on polls the scroll view each
 * frame, fading the dots when its page differs from the last one shown. Update does nothing while
 * the dot list is empty. The page count is read at build time, so pages added later get no dot.
 */
#include "shop/ScrollSnapDots.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/PagedScrollView.h"

void ScrollSnapDots::Start() {
  engine::Scheduler::After(kBuildDelay, [this] { BuildDots(); }, this, {.name = "SnapDots"});
}

void ScrollSnapDots::BuildDots() {
  if (!scrollSnap || !DotPref) {
    engine::Log::Warning("ScrollSnapDots on '" + gameObject()->name() + "' has no scroll view or dot template");
    return;
  }
  const int pages = scrollSnap->pageCount();
  if (pages == 0) {
    engine::Objects::Destroy(gameObject());
    return;
  }
  if (pages == 1) return;  // one page needs no dots
  engine::GameObject* parent = DotPref->transform().parent() ? DotPref->transform().parent()->gameObject() : nullptr;
  const int at = DotPref->transform().GetSiblingIndex();
  for (int i = 0; i < pages; ++i) {
    engine::GameObject* dot = engine::Objects::Clone(DotPref.Get(), parent);
    dot->SetName("Dot" + std::to_string(i));
    // Places the dots right behind the template in page order: a template at 2 with three pages
    // gives 3, 4 and 5.
    dot->transform().SetSiblingIndex(at + 1 + i);
    dots.push_back(dot);
  }
  DotPref->SetActive(false);
  currentPage = -1;  // the next frame shows the current page
}

void ScrollSnapDots::Update() {
  if (!scrollSnap || dots.empty()) return;
  const int page = scrollSnap->currentPage();
  if (page == currentPage) return;
  currentPage = page;
  for (size_t i = 0; i < dots.size(); ++i) {
    engine::Image* image = dots[i] ? dots[i]->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    // Stops a fade still running from a quick earlier page change, so two fades do not pull at one
    // dot.
    engine::Tweens::Kill(image);
    engine::Tweens::Fade(*image, static_cast<int>(i) == page ? kCurrentAlpha : kOtherAlpha, kFade)->SetLink(this);
  }
}
