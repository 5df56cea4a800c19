#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/TextAnchor.h"

namespace engine {

class GameObject;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object. LayoutRebuild does it now (fitting the own size
// first when a ContentSizeFitter is on the object); every LateUpdate rebuilds when the
// children, their sizes or the own size changed, so children can be moved by hand (a tween)
// until the layout has a reason to place them again.
class LayoutGroup : public Component {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor anchor) { childAlignment_ = anchor; }

  void LayoutRebuild();
  // The size that holds every child with the padding and spacing.
  virtual Vector2 PreferredSize() const = 0;

 protected:
  void LateUpdate() override;
  virtual void PlaceChildren() = 0;
  std::vector<RectTransform*> RectChildren() const;
  RectTransform* rectTransform() const;
  Vector2 InnerSize() const;

 private:
  // What the placement depends on: the own size, and each active child with its size. Notes the
  // children and the box basis it was taken from.
  void TakeSignature(std::vector<float>& out);
  // True when the last signature is sure to be taken again: the same active children, and the
  // same basis or else the same stamps on the boxes (a signature with a NaN never compares
  // equal, so it is never sure).
  bool SignatureHolds();

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<float> lastSignature_;
  std::vector<float> signature_;  // this frame's, kept to reuse its storage
  // An active child of the last signature, its box and the box's stamp when its size was taken.
  struct Placed {
    const GameObject* object;
    RectTransform* rect;
    uint64_t stamp;
  };
  // The boxes hold while this object's part of the graph keeps placedVersion_.
  std::vector<Placed> placed_;
  RectTransform* ownRect_ = nullptr;
  uint64_t ownStamp_ = 0;
  uint64_t placedVersion_ = UINT64_MAX;
  RectTransform::Basis basis_;
  uint64_t activeFlags_ = UINT64_MAX;  // World::activeFlagsVersion() when placed_ was last confirmed
  bool exact_ = false;  // the last signature has no NaN
};

}  // namespace engine
