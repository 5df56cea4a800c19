#pragma once

#include <compare>
#include <map>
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
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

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
  // Drops the kept shapes not drawn since the last call (once a frame).
  void EndFrame();
  size_t keptShapes() const { return shapes_.size(); }

  static SDL_Color ToSdl(Color color);

 private:
  void Vertex(float x, float y, SDL_Color color);
  void Flush();
  void Segment(const LinePoint& a, const LinePoint& b);
  static int SegmentsFor(float radius);

  // Discs and rings drawn frame after frame at one pixel size (pieces, cells, buttons) are kept
  // as white textures and tinted when drawn: a textured rectangle costs the software renderer a
  // fraction of the triangles of a circle. Sizes that change (a piece growing) come and go.
  struct ShapeKey {
    int width, height, thickness;  // thickness 0: a filled disc
    auto operator<=>(const ShapeKey&) const = default;
  };
  struct KeptShape {
    SDL_Texture* texture = nullptr;
    long lastFrame = 0;
  };
  // Draws the disc or ring from a kept texture; false when it must be drawn as triangles.
  bool DrawKept(float cx, float cy, float rx, float ry, float thickness, SDL_Color color);
  SDL_Texture* MakeShape(const ShapeKey& key);

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::map<ShapeKey, KeptShape> shapes_;
  long frame_ = 0;
};

}  // namespace engine
