/*
 * Keeps the fill amount within 0..1 and turns NaN into 0, since std::clamp would let NaN through.
 */
#include "engine/present/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

}  // namespace engine
