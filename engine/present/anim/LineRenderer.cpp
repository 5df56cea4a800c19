/*
 * Stores a line's points and computes the world box around them. Reads and writes of single points
 * pass one index check that logs bad indices, so they never reach the vector.
 */
#include "engine/present/anim/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Warning("LineRenderer: a point count below 0 counts as 0");
    count = 0;
  }
  positions_.resize(static_cast<size_t>(count));
}

bool LineRenderer::ValidIndex(int index, const char* action) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Warning(std::string("LineRenderer: cannot ") + action + " point " + std::to_string(index) + " of " +
               std::to_string(positionCount()));
  return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (ValidIndex(index, "set")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return ValidIndex(index, "read") ? positions_[static_cast<size_t>(index)] : Vector3{};
}

Bounds LineRenderer::bounds() const {
  // Points are already in world space or local to the object, depending on the flag.
  auto world = [this](Vector3 p) { return useWorldSpace_ ? p : transform().TransformPoint(p); };
  if (positions_.empty()) return {transform().position(), {}};
  // The box starts at the first point, not at the origin, which would otherwise be included
  // wrongly.
  Bounds box(world(positions_.front()), {});
  for (Vector3 p : positions_) box.Encapsulate(world(p));
  return box;
}

}  // namespace engine
