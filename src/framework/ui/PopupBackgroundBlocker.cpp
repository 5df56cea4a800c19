/*
 * Covers a parent with a coloured image that takes raycasts, and passes each pointer press on to
 * the subscribed callbacks. Init must run first, as it provides the image.
 */
#include "framework/ui/PopupBackgroundBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"

namespace Tessarine::UIFramework {

void PopupBackgroundBlocker::Init(engine::GameObject* parent, engine::Color color) {
  transform().SetParent(&parent->transform(), false);
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  // Anchors at opposite corners with a zero size delta make the cover follow the parent's size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (!image) image = gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(true);
}

void PopupBackgroundBlocker::OnPointerDown(const engine::PointerEventData&) {
  // Iterates over a copy, so a callback may change the subscriptions during the press.
  std::vector<std::function<void()>> running = OnBackgroundBlockerClick;
  for (const auto& h : running) {
    if (h) h();
  }
}

}  // namespace Tessarine::UIFramework
