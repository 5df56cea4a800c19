/*
 * Looks up the object's box through a cache keyed by the Transform's tree version, so
 * rectTransform and canvas search again only when that version differs. The effective alpha is not
 * cached: each call multiplies in the groups as they are then.
 */
#include "engine/present/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::AlphaAt(gameObject()); }

RectTransform* Graphic::rectTransform() const {
  if (transform().treeVersion() != rectVersion_) {
    rect_ = RectTransform::Of(gameObject());
    rectVersion_ = transform().treeVersion();
  }
  return rect_;
}

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

}  // namespace engine
