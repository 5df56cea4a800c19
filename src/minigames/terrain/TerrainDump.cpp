/*
 * Rasterises a terrain into an RGBA picture and can write it out as a PNG. Render lays down its
 * layers in order, each over the last: a fill colour per pixel from the block beneath it, then the
 * grid, then the collider chains. The fill is tested in the clipper's integer units, while lines
 * go from terrain units to pixels through Frame; both put y 0 at the bottom of the picture.
 */
#include "minigames/terrain/TerrainDump.h"

#include <algorithm>
#include <cmath>

#include "engine/util/PngWriter.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/VectorEx.h"

using engine::Color;
using engine::PixelImage;

namespace {

constexpr Color kEmpty{0.96f, 0.96f, 0.93f, 1};
constexpr Color kGrid{0.75f, 0.75f, 0.8f, 1};
constexpr Color kChain{0.1f, 0.1f, 0.12f, 1};
constexpr Color kUnowned{0.55f, 0.38f, 0.22f, 1};
constexpr Color kOwners[] = {{0.90f, 0.25f, 0.25f, 1}, {0.25f, 0.55f, 0.90f, 1}, {0.30f, 0.72f, 0.35f, 1},
                             {0.95f, 0.75f, 0.15f, 1}, {0.62f, 0.35f, 0.80f, 1}, {0.20f, 0.75f, 0.75f, 1}};

// Owner ids wrap round the six colours: 1 and 7 both take the first, and -2 looks the same as 2. 0
// is kept for unowned ground.
Color OwnerColor(int owner) {
  if (owner == 0) return kUnowned;
  return kOwners[static_cast<size_t>(std::abs(owner) - 1) % std::size(kOwners)];
}

// Pixels outside the picture are dropped, so Line needs no clipping of its own.
void Put(PixelImage& image, int x, int y, Color c) {
  if (!image.Inside(x, y)) return;
  uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
  p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
  p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
  p[3] = 255;
}

// World (terrain-relative) units to picture pixels, rows from the top.
struct Frame {
  float ppu;
  int height;
  float X(float x) const { return x * ppu; }
  // Picture rows run downwards, so y is turned over: with height 1000 and ppu 100, y 0 lands on
  // row 999 and y 2.5 on row 749.
  float Y(float y) const { return static_cast<float>(height - 1) - y * ppu; }
};

void Line(PixelImage& image, const Frame& f, float ax, float ay, float bx, float by, Color c) {
  float x0 = f.X(ax), y0 = f.Y(ay), x1 = f.X(bx), y1 = f.Y(by);
  // Steps follow the longer axis, so neighbouring samples are at most a pixel apart and leave no
  // gaps. The added 1 keeps a line of no length from dividing by zero.
  int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    Put(image, static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)), c);
  }
}

// Non-zero winding of the block's outlines at a point, in the integer unit.
bool Filled(const ClipperLib::Paths& outlines, ClipperLib::IntPoint p) {
  int winding = 0;
  for (const auto& o : outlines) {
    const size_t n = o.size();
    for (size_t i = 0; i < n && n >= 3; ++i) {
      const auto& a = o[i];
      const auto& b = o[(i + 1) % n];
      double cross = static_cast<double>(b.X - a.X) * static_cast<double>(p.Y - a.Y) -
                     static_cast<double>(p.X - a.X) * static_cast<double>(b.Y - a.Y);
      // Upward edges with the point on their left add one, downward edges with it on their right
      // take one away. Each edge owns its lower end only, so a corner level with the point is not
      // counted twice. Inside a hole that runs against its outline, +1 and -1 give 0, which is
      // empty.
      if (a.Y <= p.Y && b.Y > p.Y && cross > 0) ++winding;
      if (a.Y > p.Y && b.Y <= p.Y && cross < 0) --winding;
    }
  }
  return winding != 0;
}

}  // namespace

PixelImage TerrainDump::Render(const DestructibleTerrain& terrain, int pixelsPerUnit) {
  PixelImage image;
  const float ppu = static_cast<float>(std::clamp(pixelsPerUnit, 1, 1000));
  image.width = std::max(1, static_cast<int>(std::ceil(terrain.width * ppu)));
  image.height = std::max(1, static_cast<int>(std::ceil(terrain.height * ppu)));
  image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
  const Frame f{ppu, image.height};
  const float s = terrain.blockSize;
  // Written as a negation so that a not-a-number size is caught too; the pixel loop divides by s.
  if (!(s > 0) || terrain.blocks.empty()) {
    std::fill(image.rgba.begin(), image.rgba.end(), uint8_t{255});
    return image;
  }
  for (int row = 0; row < image.height; ++row) {
    for (int col = 0; col < image.width; ++col) {
      // Samples the pixel's centre: at 100 pixels per unit, column 0 reads x 0.005.
      float x = (static_cast<float>(col) + 0.5f) / ppu;
      float y = (static_cast<float>(image.height - 1 - row) + 0.5f) / ppu;
      const DestructibleBlock* b = terrain.BlockAt(static_cast<int>(x / s), static_cast<int>(y / s));
      bool filled = b && Filled(b->polygons, {VectorEx::ToInt64(x), VectorEx::ToInt64(y)});
      Put(image, col, row, filled ? OwnerColor(b->indx) : kEmpty);
    }
  }
  for (int k = 0; k <= terrain.resolutionX; ++k) {
    Line(image, f, static_cast<float>(k) * s, 0, static_cast<float>(k) * s, terrain.height, kGrid);
  }
  for (int k = 0; k <= terrain.resolutionY; ++k) {
    Line(image, f, 0, static_cast<float>(k) * s, terrain.width, static_cast<float>(k) * s, kGrid);
  }
  for (const DestructibleBlock* b : terrain.blocks) {
    if (!b) continue;
    for (const auto* collider : b->colliders) {
      const auto& pts = collider->points();
      // Chains are drawn open, without joining the last point to the first; i + 1 also keeps an
      // empty chain from wrapping the unsigned size.
      for (size_t i = 0; i + 1 < pts.size(); ++i) Line(image, f, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, kChain);
    }
  }
  return image;
}

bool TerrainDump::Write(const std::string& path, const DestructibleTerrain& terrain, int pixelsPerUnit) {
  return engine::PngWriter::Write(path, Render(terrain, pixelsPerUnit));
}
