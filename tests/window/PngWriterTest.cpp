/*
 * Encodes pictures made on the spot, reads the bytes back with a small decoder and compares size
 * and pixels with the source. The decoder takes its checksums from PngWriter itself, so it can't
 * notice a wrong formula; the test with fixed checksum values covers that. The same decoder then
 * reads a file saved by the window, whose pixels must equal what the window reports as shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "engine/core/Log.h"
#include "engine/window/PngWriter.h"
#include "engine/window/SpriteLook.h"

using namespace engine;

namespace {

// PNG numbers have their highest byte first: 00 00 01 02 reads as 258. Bytes at to at + 3 must
// exist. The widening to uint32_t comes before the shift, so a high first byte isn't shifted into
// the sign bit of an int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Reads back what PngWriter writes (RGBA, stored blocks, no filters), checking every checksum.
testing::AssertionResult Decode(const std::vector<uint8_t>& png, PixelImage& out) {
  const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length test comes first because std::equal would otherwise read past a short buffer.
  if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin()))
    return testing::AssertionFailure() << "no PNG signature";
  std::vector<uint8_t> idat;
  size_t pos = 8;
  bool ended = false;
  // A chunk takes at least 12 bytes: length, type and CRC, four each. IEND has no data and is
  // exactly that long, hence <= and not <.
  while (pos + 12 <= png.size() && !ended) {
    uint32_t len = U32(png, pos);
    std::string type(png.begin() + static_cast<long>(pos) + 4, png.begin() + static_cast<long>(pos) + 8);
    if (pos + 12 + len > png.size()) return testing::AssertionFailure() << "chunk " << type << " runs past the end";
    // The CRC covers the type and the data but not the length field, so it starts at pos + 4 and
    // runs for len + 4 bytes.
    if (PngWriter::Crc32(&png[pos + 4], len + 4) != U32(png, pos + 8 + len))
      return testing::AssertionFailure() << "bad CRC in " << type;
    const uint8_t* data = &png[pos + 8];
    if (type == "IHDR") {
      out.width = static_cast<int>(U32(png, pos + 8));
      out.height = static_cast<int>(U32(png, pos + 12));
      if (data[8] != 8 || data[9] != 6) return testing::AssertionFailure() << "not 8-bit RGBA";
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so the pieces are joined before any
      // of it is read.
      idat.insert(idat.end(), data, data + len);
    } else if (type == "IEND") {
      ended = true;
    }
    pos += 12 + len;
  }
  if (!ended) return testing::AssertionFailure() << "no IEND";
  // Read as one number, the two header bytes must divide by 31: 0x78 0x01 is 30721, or 31 * 991.
  // Six bytes are the header plus the closing Adler-32.
  if (idat.size() < 6 || (idat[0] * 256 + idat[1]) % 31 != 0) return testing::AssertionFailure() << "bad zlib header";
  std::vector<uint8_t> raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    last = idat[at] & 1;
    // Block lengths have their low byte first, unlike the chunk lengths. The second field is the
    // complement of the first: 26 is 0x001A and goes with 0xFFE5.
    size_t len = idat[at + 1] | (idat[at + 2] << 8);
    size_t nlen = idat[at + 3] | (idat[at + 4] << 8);
    if ((idat[at] >> 1) != 0 || (len ^ 0xFFFF) != nlen) return testing::AssertionFailure() << "not a stored block";
    raw.insert(raw.end(), idat.begin() + static_cast<long>(at) + 5, idat.begin() + static_cast<long>(at + 5 + len));
    at += 5 + len;
  }
  if (PngWriter::Adler32(raw.data(), raw.size()) != U32(idat, at)) return testing::AssertionFailure() << "bad Adler-32";
  size_t row = static_cast<size_t>(out.width) * 4;
  // Each row carries one filter byte before its pixels, so 3x2 gives (12 + 1) * 2 = 26 bytes.
  if (raw.size() != (row + 1) * static_cast<size_t>(out.height)) return testing::AssertionFailure() << "wrong data size";
  out.rgba.clear();
  for (int y = 0; y < out.height; ++y) {
    size_t start = static_cast<size_t>(y) * (row + 1);
    if (raw[start] != 0) return testing::AssertionFailure() << "row " << y << " is filtered";
    out.rgba.insert(out.rgba.end(), raw.begin() + static_cast<long>(start + 1),
                    raw.begin() + static_cast<long>(start + 1 + row));
  }
  return testing::AssertionSuccess();
}

// The channels each follow a different formula, so swapped axes or channels change the bytes.
// Pixel (2, 1) is 2, 1, 3, 253.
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

TEST(PngWriterTest, KnownChecksums) {
  const std::string text = "123456789";
  auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  EXPECT_EQ(PngWriter::Crc32(bytes, text.size()), 0xCBF43926u);
  EXPECT_EQ(PngWriter::Adler32(bytes, text.size()), 0x091E01DEu);
}

TEST(PngWriterTest, PicturesRoundTripWhateverTheirSize) {
  // 3x2 fits one stored block; 200x100 needs two.
  for (auto [w, h] : {std::pair{3, 2}, std::pair{200, 100}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // At 200x100 the raw data is (800 + 1) * 100 = 80100 bytes, more than the 65535 that a stored
    // block's 16-bit length can express.
    PixelImage in = Gradient(w, h);
    PixelImage out;
    ASSERT_TRUE(Decode(PngWriter::Encode(in), out));
    EXPECT_EQ(out.width, w);
    EXPECT_EQ(out.height, h);
    EXPECT_EQ(out.rgba, in.rgba);
  }
}

TEST(PngWriterTest, BadPicturesAreRefusedWithALogLine) {
  Log::Clear();
  EXPECT_TRUE(PngWriter::Encode({}).empty());
  // A 2x2 picture needs 16 bytes, and this one has five.
  EXPECT_TRUE(PngWriter::Encode({2, 2, std::vector<uint8_t>(5)}).empty());
  EXPECT_TRUE(Log::Contains("wrong number"));
  EXPECT_FALSE(PngWriter::Write("/nonexistent-dir/shot.png", Gradient(2, 2)));
  EXPECT_TRUE(Log::Contains("cannot write"));
}

class ScreenshotTest : public WindowTest {};

TEST_F(ScreenshotTest, TheFileHoldsWhatIsOnScreen) {
  MakeCamera({0, 0, 0, 1});
  MakeSprite("red", {0, 0, 0}, Color::White(), 2);
  Step();
  std::string path = dataDir().str() + "/shot.png";
  ASSERT_TRUE(window.Screenshot(path));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  PixelImage decoded;
  ASSERT_TRUE(Decode(bytes, decoded));
  PixelImage shown = window.ReadPixels();
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_EQ(decoded.height, kHeight);
  EXPECT_EQ(decoded.rgba, shown.rgba);
  EXPECT_TRUE(ColorNear(decoded.At(kWidth / 2, kHeight / 2), SpriteLook::Of("red", SpriteLook::Shape::Circle).color));
  EXPECT_TRUE(ColorNear(decoded.At(2, 2), Color::Black()));
}

}  // namespace
