#pragma once

#include "engine/math/Color.h"
#include "engine/present/anim/Renderer.h"

namespace engine {

// A drawn stroke (line or trail): widths and colours from its start to its end.
class StrokeRenderer : public Renderer {
 public:
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
  }

 protected:
  StrokeRenderer() = default;
  StrokeRenderer(const StrokeRenderer&) = default;

 private:
  float startWidth_ = 1;
  float endWidth_ = 1;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
};

}  // namespace engine
