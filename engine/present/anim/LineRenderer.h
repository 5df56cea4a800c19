#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/present/anim/StrokeRenderer.h"

namespace engine {

// A line through a list of points, with widths and colours from its start to its end.
class LineRenderer : public StrokeRenderer {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer&) = default;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // A bad index is logged and ignored (reads give the origin).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // The box through its points (widths left out); the object's point when it has none.
  Bounds bounds() const override;

 private:
  bool ValidIndex(int index, const char* action) const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine
