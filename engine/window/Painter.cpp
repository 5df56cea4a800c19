/*
 * Draws flat shapes on an SDL renderer in two ways. Discs and rings of moderate size are copied
 * from cached white textures tinted to the wanted colour; the rest are rectangles or triangles.
 * Triangle shapes collect in vertices_ and indices_ and must end with Flush, because most index
 * their vertices from 0 and rely on empty buffers. The cache is kept small by EndFrame, which has
 * to be called once per frame after the drawing.
 */
#include "engine/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Out-of-range values are clamped before scaling, and rounding is to nearest: 0.5 gives 127.5 and
// so 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Larger shapes are few (a panel's disc), and a texture of them would cost more memory than time.
constexpr int kLargestKeptShape = 256;
}  // namespace

// The Painter must be destroyed before its renderer: SDL_DestroyRenderer frees the renderer's
// textures, and the pointers kept here would then dangle. The renderer itself is not owned.
Painter::~Painter() {
  for (auto& [key, shape] : shapes_) SDL_DestroyTexture(shape.texture);
}

SDL_Texture* Painter::MakeShape(const ShapeKey& key) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // A pixel is inside when its centre is: the rule the triangles of the shape fill by.
  const float rx = static_cast<float>(key.width) / 2, ry = static_cast<float>(key.height) / 2;
  const float t = static_cast<float>(key.thickness);
  // Half-axes of the hole. When the thickness reaches either radius there is no hole, and the test
  // below skips the division by them.
  const float ix = rx - t, iy = ry - t;
  for (int y = 0; y < key.height; ++y) {
    // Rows are stepped by pitch in bytes, since a surface row may be longer than its pixels.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    const float dy = (static_cast<float>(y) + 0.5f - ry);
    for (int x = 0; x < key.width; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - rx);
      // In a 4 by 4 disc the corner centre is 1.5 away on both axes: 0.5625 + 0.5625 is over 1, so
      // it stays outside. Its neighbour at 0.5 and 1.5 gives 0.625 and is inside.
      bool inside = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.f;
      if (inside && key.thickness > 0 && ix > 0 && iy > 0) inside = (dx * dx) / (ix * ix) + (dy * dy) / (iy * iy) > 1.f;
      // Pixels outside are transparent white rather than black, so blending between neighbours
      // cannot darken the edge.
      row[x] = inside ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Sizes are rounded to whole pixels, so nearby radii share a texture: 10.3 and 10.6 both become 21
// wide. Shapes under 2 or over 256 pixels, and those whose texture cannot be made, return false,
// and the caller builds them from triangles.
bool Painter::DrawKept(float cx, float cy, float rx, float ry, float thickness, SDL_Color color) {
  const int w = static_cast<int>(std::lround(2 * rx)), h = static_cast<int>(std::lround(2 * ry));
  if (w < 2 || h < 2 || w > kLargestKeptShape || h > kLargestKeptShape) return false;
  // A very thin ring is still given a thickness of 1, because 0 is the key of a filled disc.
  ShapeKey key{w, h, thickness > 0 ? std::max(1, static_cast<int>(std::lround(thickness))) : 0};
  auto it = shapes_.find(key);
  if (it == shapes_.end()) {
    SDL_Texture* texture = MakeShape(key);
    if (!texture) return false;
    it = shapes_.emplace(key, KeptShape{texture, frame_}).first;
  }
  it->second.lastFrame = frame_;
  // The textures are shared between colours, so the tint and alpha must be set before every copy.
  SDL_SetTextureColorMod(it->second.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(it->second.texture, color.a);
  const SDL_FRect dst{cx - static_cast<float>(w) / 2, cy - static_cast<float>(h) / 2, static_cast<float>(w),
                      static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dst);
  return true;
}

// A shape drawn in frame 7 has lastFrame 7 and survives that frame's call; if frame 8 does not
// draw it, the next call destroys it. The counter must go up after the sweep, or shapes just drawn
// would count as old.
void Painter::EndFrame() {
  for (auto it = shapes_.begin(); it != shapes_.end();) {
    if (it->second.lastFrame < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = shapes_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

SDL_Color Painter::ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Radius 10 would give 8 segments and is raised to 12; radius 50 gives 40; radius 200 would give
// 160 and is cut to 96.
int Painter::SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 96); }

void Painter::Vertex(float x, float y, SDL_Color color) { vertices_.push_back({{x, y}, color, {0, 0}}); }

void Painter::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void Painter::Triangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // An incomplete last triple is dropped: 8 indices draw 2 triangles. The shared buffers are not
  // touched.
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size() / 3 * 3));
}

void Painter::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  // Flush sets no blend mode of its own, so the triangle shapes drawn later depend on the mode
  // left here.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::FillRect(const SDL_FRect& rect, Color color) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::OutlineRect(const SDL_FRect& r, float t, Color color) {
  // Limits the border to half the rectangle. For 10 by 4 with thickness 3 it becomes 2: top and
  // bottom fill everything, and the sides get height 0, which FillRect skips.
  t = std::min({t, r.w / 2, r.h / 2});
  FillRect({r.x, r.y, r.w, t}, color);
  FillRect({r.x, r.y + r.h - t, r.w, t}, color);
  // The sides leave out the corners, since covering them twice would make a translucent colour
  // denser there.
  FillRect({r.x, r.y + t, t, r.h - 2 * t}, color);
  FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void Painter::FillPie(float cx, float cy, float rx, float ry, float startDeg, float sweepDeg, Color color) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0 || rx <= 0 || ry <= 0 || sweepDeg <= 0) return;
  if (sweepDeg >= 360.f && DrawKept(cx, cy, rx, ry, 0, c)) return;
  // More than a full turn would cover part of the ellipse twice.
  sweepDeg = std::min(sweepDeg, 360.f);
  // The segment count shrinks with the angle: radius 50 and 90 degrees give 40 * 90 / 360 = 10.
  int n = std::max(2, static_cast<int>(static_cast<float>(SegmentsFor(std::max(rx, ry))) * sweepDeg / 360.f));
  Vertex(cx, cy, c);
  for (int i = 0; i <= n; ++i) {
    float a = (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(n)) * kDegToRad;
    Vertex(cx + rx * std::sin(a), cy - ry * std::cos(a), c);
    // Vertex 0 is the centre and rim point i is vertex i + 1, so each triangle joins the centre to
    // the previous rim point and this one.
    if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
  }
  Flush();
}

void Painter::FillEllipse(float cx, float cy, float rx, float ry, Color color) { FillPie(cx, cy, rx, ry, 0, 360, color); }

void Painter::Ring(float cx, float cy, float rx, float ry, float thickness, Color color) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0 || rx <= 0 || ry <= 0) return;
  // Keeps the inner radii from going below zero, which would turn the inner edge inside out.
  thickness = std::min({thickness, rx, ry});
  if (DrawKept(cx, cy, rx, ry, thickness, c)) return;
  int n = SegmentsFor(std::max(rx, ry));
  for (int i = 0; i <= n; ++i) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    float s = std::sin(a), k = std::cos(a);
    Vertex(cx + rx * s, cy - ry * k, c);
    Vertex(cx + (rx - thickness) * s, cy - (ry - thickness) * k, c);
    if (i > 0) {
      // Outer points have even indices and inner points odd ones; the two triangles fill the band
      // between the previous pair and this one.
      int o = 2 * i;
      indices_.insert(indices_.end(), {o - 2, o - 1, o, o - 1, o + 1, o});
    }
  }
  Flush();
}

void Painter::FillDiamond(const SDL_FRect& r, Color color) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  Vertex(r.x + r.w / 2, r.y, c);
  Vertex(r.x + r.w, r.y + r.h / 2, c);
  Vertex(r.x + r.w / 2, r.y + r.h, c);
  Vertex(r.x, r.y + r.h / 2, c);
  indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
  Flush();
}

void Painter::Segment(const LinePoint& a, const LinePoint& b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::hypot(dx, dy);
  // Points this close give no usable direction, and dividing by the length could divide by zero.
  // Polyline's discs still mark the spot.
  if (len < 1e-4f) return;
  float nx = -dy / len, ny = dx / len;
  SDL_Color ca = ToSdl(a.color), cb = ToSdl(b.color);
  // Several segments share one batch, so indices start from the vertices already collected, not
  // from 0.
  int o = static_cast<int>(vertices_.size());
  Vertex(a.x + nx * a.width / 2, a.y + ny * a.width / 2, ca);
  Vertex(a.x - nx * a.width / 2, a.y - ny * a.width / 2, ca);
  Vertex(b.x + nx * b.width / 2, b.y + ny * b.width / 2, cb);
  Vertex(b.x - nx * b.width / 2, b.y - ny * b.width / 2, cb);
  indices_.insert(indices_.end(), {o, o + 1, o + 2, o + 1, o + 3, o + 2});
}

void Painter::Polyline(std::span<const LinePoint> points, bool loop) {
  if (points.empty()) return;
  for (size_t i = 0; i + 1 < points.size(); ++i) Segment(points[i], points[i + 1]);
  // With two points the closing segment would only cover the first one again.
  if (loop && points.size() > 2) Segment(points.back(), points.front());
  // The segments must be drawn before the discs: FillPie numbers its vertices from 0 and would
  // otherwise pick up theirs.
  Flush();
  for (const LinePoint& p : points) FillEllipse(p.x, p.y, p.width / 2, p.width / 2, p.color);
}

void Painter::SetClip(const SDL_Rect* clip) { SDL_RenderSetClipRect(renderer_, clip); }

}  // namespace engine
