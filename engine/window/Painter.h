#pragma once

#include <span>
#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"

namespace engine {

// Plain filled shapes on an SDL renderer, in the renderer's pixels (origin top-left, y down).
// Colours are straight alpha; everything is alpha-blended.
class Painter {
 public:
  struct LinePoint {
    float x = 0, y = 0;
    float width = 1;
    Color color;
  };

  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer() const { return renderer_; }
  void Clear(Color color);
  void FillRect(const SDL_FRect& rect, Color color);
  void OutlineRect(const SDL_FRect& rect, float thickness, Color color);
  void FillEllipse(float cx, float cy, float rx, float ry, Color color);
  void Ring(float cx, float cy, float rx, float ry, float thickness, Color color);
  void FillDiamond(const SDL_FRect& rect, Color color);
  // A slice of an ellipse. Angles in degrees from straight up, clockwise on screen.
  void FillPie(float cx, float cy, float rx, float ry, float startDeg, float sweepDeg, Color color);
  // A band through the points, its width and colour changing from point to point, round joints.
  void Polyline(std::span<const LinePoint> points, bool loop);
  // Triangles through the given vertices (index triples), each vertex with its own colour.
  void Triangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  // Nothing outside the rectangle is drawn until the next call; nullptr lifts the limit.
  void SetClip(const SDL_Rect* clip);

  static SDL_Color ToSdl(Color color);

 private:
  void Vertex(float x, float y, SDL_Color color);
  void Flush();
  void Segment(const LinePoint& a, const LinePoint& b);
  static int SegmentsFor(float radius);

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
