/*
 * Sends pictures through the PNG writer and back through the reader, in memory and on disk, and
 * expects identical pixels. Faulty input must give an empty result and a log line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/PngReader.h"
#include "engine/util/PngWriter.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Each channel follows its own formula, so swapped channels, rows or columns would show up in the
// comparison. Sides up to 256 fit a byte without wrapping.
PixelImage Gradient(int w, int h) {
  PixelImage image{w, h, {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                           static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(255 - x)});
    }
  }
  return image;
}

TEST(PngWriterTest, PicturesRoundTripWhateverTheirSize) {
  for (auto [w, h] : {std::pair{3, 2}, std::pair{200, 100}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    PixelImage in = Gradient(w, h);
    std::optional<PixelImage> out = PngReader::Decode(PngWriter::Encode(in));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width, w);
    EXPECT_EQ(out->height, h);
    EXPECT_EQ(out->rgba, in.rgba);
  }
}

TEST(PngWriterTest, AScreenSizedPictureIsCompressed) {
  // A screenshot is mostly flat colour: far below its 2 MB of raw pixels.
  PixelImage shot{540, 960, {}};
  // 5400 pixels are ten rows of 540, so blue rises by 2 every ten rows, from 0 to 190 over 96
  // bands.
  for (int i = 0; i < 540 * 960; ++i) shot.rgba.insert(shot.rgba.end(), {20, 30, static_cast<uint8_t>(i / 5400 * 2), 255});
  TempDir dir;
  std::string path = dir.str() + "/shot.png";
  ASSERT_TRUE(PngWriter::Write(path, shot));
  // The raw pixels take 540 * 960 * 4 = 2,073,600 bytes, so the file must shrink to less than a
  // fortieth.
  EXPECT_LT(std::filesystem::file_size(path), 50'000u);
  std::optional<PixelImage> back = PngReader::Read(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rgba, shot.rgba);
}

TEST(PngWriterTest, BadPicturesAndBadFilesAreRefusedWithALogLine) {
  Log::Clear();
  EXPECT_TRUE(PngWriter::Encode({}).empty());
  // A 2x2 picture needs 16 bytes, four per pixel; 5 do not match and nothing is encoded.
  EXPECT_TRUE(PngWriter::Encode({2, 2, std::vector<uint8_t>(5)}).empty());
  EXPECT_TRUE(Log::Contains("wrong number"));
  EXPECT_FALSE(PngWriter::Write("/nonexistent-dir/shot.png", Gradient(2, 2)));
  EXPECT_TRUE(Log::Contains("cannot write /nonexistent-dir/shot.png"));

  std::vector<uint8_t> truncated = PngWriter::Encode(Gradient(20, 20));
  // Half a real file still begins with a valid PNG signature, so the reader must notice the
  // missing data later on.
  truncated.resize(truncated.size() / 2);
  for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 't'}, truncated}) {
    EXPECT_FALSE(PngReader::Decode(bytes));
  }
  EXPECT_TRUE(Log::Contains("PngReader: not a PNG picture"));
  EXPECT_FALSE(PngReader::Read("/nonexistent-dir/shot.png"));
  EXPECT_TRUE(Log::Contains("cannot open /nonexistent-dir/shot.png"));
}

}  // namespace
