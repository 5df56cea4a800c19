#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its subtree to its own box: what lies outside is neither drawn nor touched (the
// viewport of a scroll view).
class RectMask2D : public Component {};

}  // namespace engine
