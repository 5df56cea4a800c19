#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/present/ui/Graphic.h"

namespace engine {

// A texture drawn in the widget's box through a UV rectangle: a rectangle larger than one tile
// repeats the texture, and moving its origin scrolls the pattern.
class RawImage : public Graphic {
 public:
  const std::string& texture() const { return texture_; }
  void SetTexture(std::string texture) { texture_ = std::move(texture); }
  // In texture units: (0, 0, 1, 1) is the texture once.
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& rect) { uvRect_ = rect; }

 private:
  std::string texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
