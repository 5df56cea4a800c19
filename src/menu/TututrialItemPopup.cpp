/*
 * Fills a tutorial pop-up with one page per info text and eases the page nearest the anchor into
 * the centre. LoadValues rewinds the strip, blanks the old pages and turns on those the entry
 * needs. Update then takes a signed distance from NearestPage and shifts the strip's normalized
 * position by it, a little each frame. Inactive pages take no part in the snapping.
 */
#include "menu/TututrialItemPopup.h"

#include <cmath>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/present/device/VideoPlayer.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "menu/TutorialClipPanal.h"

namespace {
float CentreX(const engine::RectTransform* rect) {
  const engine::Rect r = rect->ScreenRect();
  return r.x + r.width / 2;
}
}  // namespace

void TututrialItemPopup::LoadValues(const std::string& itemName, const std::string& itemSprite,
                                    const std::vector<std::string>& itemInfo, const std::vector<std::string>& clip) {
  const size_t n = itemInfo.size();
  if (name_Text) name_Text->SetText(itemName);
  if (icon) icon->SetSprite(itemSprite);
  if (scrollContainer2) {
    // Back to the start of the strip, so the first page comes to the front. (A position far
    // below 0 is not clamped on a strip that cannot be dragged: it would hide every page.)
    scrollContainer2->SetHorizontal(true);
    // Speed left over from an earlier swipe would carry the strip off the first page again.
    scrollContainer2->StopMovement();
    scrollContainer2->SetHorizontalNormalizedPosition(0);
    scrollContainer2->SetHorizontal(n > 1);
  }
  // Blanks the whole list, not just the first n, so a shorter entry shows nothing of a longer one
  // before it.
  for (auto& page : allItems) {
    if (!page) continue;
    page->gameObject()->SetActive(false);
    page->ResetVideoSlides();
    for (auto& dot : page->countDots) {
      if (dot) dot->SetActive(false);
    }
  }
  for (size_t i = 0; i < n && i < allItems.size(); ++i) {
    TutorialClipPanal* page = allItems[i].Get();
    if (!page) continue;
    if (page->infoText) page->infoText->SetText(Localization::GetTranslation(itemInfo[i], false));
    if (page->clip && i < clip.size()) page->clip->SetClip(clip[i]);
    page->gameObject()->SetActive(true);
    // With three texts each shown page lights its first three dots; a lone page shows none.
    if (n > 1) {
      for (size_t d = 0; d < n && d < page->countDots.size(); ++d) {
        if (page->countDots[d]) page->countDots[d]->SetActive(true);
      }
    }
  }
}

int TututrialItemPopup::NearestPage(float* distance) const {
  if (!anchorPoint) return -1;
  const float anchor = CentreX(anchorPoint.Get());
  int nearest = -1;
  // A page this far off or further is not counted, so the result can be -1 even with active pages.
  float best = 99999;
  float signedBest = 0;
  for (size_t i = 0; i < allItems.size(); ++i) {
    const TutorialClipPanal* page = allItems[i].Get();
    if (!page || !page->gameObject()->activeInHierarchy()) continue;
    const float offset = CentreX(engine::RectTransform::Of(page->gameObject())) - anchor;
    if (std::fabs(offset) < best) {
      best = std::fabs(offset);
      signedBest = offset;
      nearest = static_cast<int>(i);
    }
  }
  if (distance) *distance = signedBest;
  return nearest;
}

void TututrialItemPopup::Update() {
  if (!scrollContainer2 || engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0) return;
  // A fast strip is left to its own momentum; snapping starts at triggerSpeed or below.
  if (std::fabs(scrollContainer2->velocity().x) > triggerSpeed) return;
  float offset = 0;
  if (NearestPage(&offset) < 0) return;
  const float d = std::fabs(offset);
  if (d <= 1) return;
  const engine::RectTransform* content = scrollContainer2->content();
  const float width = content ? content->ScreenRect().width : 0;
  if (width <= 0) return;
  // The step shrinks with the distance: 300 pixels off on a 3000 pixel strip, at 0.02 s and speed
  // 6, gives 0.012.
  const float step = engine::Time::deltaTime() * scrollSpeed * d / width;
  scrollContainer2->SetHorizontalNormalizedPosition(scrollContainer2->horizontalNormalizedPosition() +
                                                    (offset > 0 ? step : -step));
}
