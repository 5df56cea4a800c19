#pragma once

#include "engine/present/anim/StrokeRenderer.h"

namespace engine {

// A fading trail behind a moving object; only its settings and emitting state are kept.
class TrailRenderer : public StrokeRenderer {
 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer&) = default;

  float time() const { return time_; }  // seconds a point of the trail lives
  void SetTime(float seconds) { time_ = seconds; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Drops the trail drawn so far; counted so that tests can see it.
  void Clear() { ++clears_; }
  int clearCount() const { return clears_; }

 private:
  float time_ = 5;
  bool emitting_ = true;
  int clears_ = 0;
};

}  // namespace engine
