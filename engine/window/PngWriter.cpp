/*
 * Builds PNG files by hand, without a compression library: the pixels go into the file
 * uncompressed, wrapped in the zlib framing the format demands. Encode passes the picture through
 * Scanlines and StoredZlib and wraps the result with PutChunk between the header and end chunks.
 * Each chunk carries a CRC-32, while the zlib stream inside carries its own Adler-32 of the raw
 * rows.
 */
#include "engine/window/PngWriter.h"

#include <array>
#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A stored block holds its length in 16 bits, so this is the most one can carry.
constexpr size_t kMaxStoredBlock = 65535;

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Most significant byte first, as PNG and the zlib checksum need; the block lengths in StoredZlib
// go the other way round.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers type and data but not the length, so the start of the type is remembered as an
  // offset; a pointer could dangle once the vector grows.
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, PngWriter::Crc32(out.data() + typeAt, out.size() - typeAt));
}

// Each row starts with filter type 0 (none).
std::vector<uint8_t> Scanlines(const PixelImage& image) {
  // A picture 2 wide and 3 high has rows of 8 bytes and gives 3 * 9 = 27 bytes with the filter
  // bytes.
  size_t rowBytes = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  return raw;
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  do {
    // 70000 bytes become blocks of 65535 and 4465. The second has the last flag set and its length
    // 0x1171 written as 71 11, followed by the complement 8E EE.
    size_t len = std::min(kMaxStoredBlock, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(len));
    z.push_back(static_cast<uint8_t>(len >> 8));
    z.push_back(static_cast<uint8_t>(~len));
    z.push_back(static_cast<uint8_t>(~len >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    pos += len;
  } while (pos < raw.size());
  PutU32(z, PngWriter::Adler32(raw.data(), raw.size()));
  return z;
}

}  // namespace

// The inversions at start and end cancel when a returned value is passed back as `crc`, so data
// can be summed in pieces.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t c = crc ^ 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t PngWriter::Adler32(const uint8_t* data, size_t size) {
  constexpr uint32_t kMod = 65521;
  uint32_t a = 1, b = 0;
  for (size_t i = 0; i < size; ++i) {
    // Reducing at every step keeps both sums below 65521, so they fit the 16 bits each gets in the
    // result.
    a = (a + data[i]) % kMod;
    b = (b + a) % kMod;
  }
  return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(const PixelImage& image) {
  if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    Log::Error("PngWriter: the picture has no pixels or the wrong number of them");
    return {};
  }
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.width));
  PutU32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  // The order matters: the header chunk has to come first and the empty end chunk last.
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", StoredZlib(Scanlines(image)));
  PutChunk(out, "IEND", {});
  return out;
}

bool PngWriter::Write(const std::string& path, const PixelImage& image) {
  std::vector<uint8_t> bytes = Encode(image);
  if (bytes.empty()) return false;
  // Binary mode keeps '\n' bytes in the signature and pixels from being translated on Windows.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream in a failed state, so that case is caught
  // here too.
  if (!file.good()) {
    Log::Error("PngWriter: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
