/*
 * Paints an RGBA image in memory and saves it as a PNG. Guide lines go on first, then each
 * column's bars and marks, so later pixels cover earlier ones.
 */
#include "TrackPicture.h"

#include <algorithm>
#include <cstdint>

#include "engine/util/PixelImage.h"
#include "engine/util/PngWriter.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

Rgb ColourOf(const TrackPicture::Column& c) {
  // Tested before the difficulty, so a misfit Superhard column is grey, not red.
  if (!c.fits) return {150, 150, 150};
  switch (c.difficulty) {
    case LevelDifficulty::Hard:
      return {240, 150, 30};
    case LevelDifficulty::Superhard:
      return {220, 40, 40};
    default:
      return {60, 110, 220};
  }
}

}  // namespace

bool TrackPicture::Write(const std::string& path, const std::vector<Column>& columns) {
  constexpr int kGap = 6;  // between the two bands
  engine::PixelImage image;
  // An empty list still gives an image one pixel wide.
  image.width = std::max(1, static_cast<int>(columns.size()) * kColumnWidth);
  image.height = 2 * kBandHeight + kGap;
  // Opaque white; put leaves alpha alone, so opacity comes from this fill.
  image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 255);
  // Row 0 is the top; x and y must lie inside the image.
  auto put = [&](int x, int y, Rgb c) {
    uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  };
  // Half-way lines in each band, every hundredth level marked.
  for (int x = 0; x < image.width; ++x) {
    put(x, kBandHeight / 2, {220, 220, 220});
    put(x, kBandHeight + kGap + kBandHeight / 2, {220, 220, 220});
    for (int y = kBandHeight; y < kBandHeight + kGap; ++y) put(x, y, {90, 90, 90});
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    const Rgb colour = ColourOf(c);
    const int left = static_cast<int>(i) * kColumnWidth;
    const int share = static_cast<int>(std::clamp(c.movesShare, 0.0, 1.0) * kBandHeight);
    // Clamping keeps the bar in its band: 0.6 gives 60 rows, from 205 up to 146.
    const int wins = static_cast<int>(std::clamp(c.winRate, 0.0, 1.0) * kBandHeight);
    for (int dx = 0; dx < kColumnWidth; ++dx) {
      for (int y = 0; y < share; ++y) put(left + dx, kBandHeight - 1 - y, colour);
      for (int y = 0; y < wins; ++y) put(left + dx, image.height - 1 - y, colour);
      // Index 99 is the hundredth column, dotted over its bars at x 198 and 199.
      if ((i + 1) % 100 == 0) {
        for (int y = 0; y < image.height; y += 3) put(left + dx, y, {0, 0, 0});
      }
    }
  }
  return engine::PngWriter::Write(path, image);
}
